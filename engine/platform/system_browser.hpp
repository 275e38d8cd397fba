#pragma once
// Opens a web page or a local file in the desktop's browser. Only https:// and file:// addresses
// are opened; the address goes to xdg-open as one argument, never through a shell.
#include <string>

namespace engine {

class SystemBrowser {
public:
    static bool IsOpenable(const std::string& url);
    // False when the address is refused or xdg-open cannot be started; does not wait for it.
    static bool Open(const std::string& url);
};

}  // namespace engine
