// Which addresses the browser may be given: the same rule on the desktop and the web.
#include <string_view>

#include "engine/platform/system_browser.hpp"

namespace engine {

bool SystemBrowser::IsOpenable(const std::string& url) {
    const std::string_view u(url);
    const bool https = u.starts_with("https://") && u.size() > 8;
    const bool file = u.starts_with("file:///");
    return (https || file) && u.find_first_of("\n\r") == std::string_view::npos;
}

}  // namespace engine
