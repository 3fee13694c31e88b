#pragma once

#include <utility>

namespace NuvriUIKit {

/// A node of a tree keeps a list of its children that were marked since it last went over them, in no order, so that a
/// walk down the tree goes straight to them among many. A child's own links hold only while it is listed, which the
/// child keeps count of.
template <class Node> struct MarkedLinks {
    Node* firstChild = nullptr;
    Node* previous = nullptr;
    Node* next = nullptr;
};

/// Puts the child first in the parent's list.
template <class Node> void linkMarked(MarkedLinks<Node> Node::*links, Node& parent, Node& child) {
    MarkedLinks<Node>& own = child.*links;
    own.previous = nullptr;
    own.next = std::exchange((parent.*links).firstChild, &child);
    if (own.next)
        (own.next->*links).previous = &child;
}

/// Takes a listed child out of the parent's list.
template <class Node> void unlinkMarked(MarkedLinks<Node> Node::*links, Node& parent, Node& child) {
    const MarkedLinks<Node>& own = child.*links;
    (own.previous ? (own.previous->*links).next : (parent.*links).firstChild) = own.next;
    if (own.next)
        (own.next->*links).previous = own.previous;
}

/// Calls `visit` with each listed child; `visit` may take the child out of the list, or empty it.
template <class Node, class Visit> void forEachLinked(MarkedLinks<Node> Node::*links, const Node& parent, Visit visit) {
    for (Node* child = (parent.*links).firstChild; child;) {
        Node* const next = (child->*links).next;
        visit(*child);
        child = next;
    }
}

}  // namespace NuvriUIKit
