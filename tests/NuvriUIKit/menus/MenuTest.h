#pragma once

#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"
#include "NuvriUIKit/foundation/views/NRUKStatefulImageView.h"
#include "tests/support/SampleOption.h"
#include "tests/support/ThemedTest.h"

#include <string>
#include <vector>

namespace NuvriUIKit {

using testing::ElementsAre;
using testing::IsEmpty;

class MenuTest : public ThemedTest {
protected:
    using Types = NRUKDropdownMenuOptionsTypes;
    using States = NRUKStatefulViewStates;

    /// A menu that is left open tells of its closing while there still is a log.
    void TearDown() override {
        ThemedTest::TearDown();
        window->close();
        ui.settle();
    }

    /// The first view of that class that shows within `view`.
    template <class T> static T* find(NSView& view) {
        if (view.isHidden())
            return nullptr;
        for (const auto& subview : view.subviews())
            if (T* found = as<T>(subview) && !subview->isHidden() ? as<T>(subview) : find<T>(*subview))
                return found;
        return nullptr;
    }

    template <class View = NSView> static Ref<View> sized(NRUKExactSize size) {
        const auto view = make<View>();
        addExactConstraints(*view, size);
        return view;
    }

    /// The marked ones of the rows that exist.
    static std::vector<std::size_t> markedRows(NRUKMenu& menu) {
        std::vector<std::size_t> rows;
        for (std::size_t index = 0; index < menu.options().size(); ++index)
            if (const auto* row = menu.rowView(index, false); row && row->isSelected())
                rows.push_back(index);
        return rows;
    }

    void keys(std::initializer_list<std::uint16_t> codes) {
        for (const auto code : codes)
            ui.key(code);
    }

    NRUKMenu::PickCallback recordPick() {
        return [this](NRUKMenu::Option& option) { log.push_back(option.name()); };
    }

    std::vector<std::string> log;
};

}  // namespace NuvriUIKit
