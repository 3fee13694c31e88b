#pragma once

/// A sample theme: everything that a host must set up before its first control, through the public interface alone.
namespace Brand {

/// Installs the colours, the Inter fonts and the required tokens, and starts the appearance observer.
void install();

}  // namespace Brand
