// On the web a link opens in a new tab, from the tap's own handling (the browser still counts it
// as the player's gesture); where the browser blocks it, the page shows the address in a dialog.
// The address is given to window.open as data, never as code.
#include <emscripten.h>

#include "engine/platform/system_browser.hpp"

namespace engine {

// A page of the game's own content (file://, in the page's memory) opens as a blob of its bytes.
bool SystemBrowser::Open(const std::string& url) {
    if (!IsOpenable(url)) return false;
    EM_ASM(
        {
            var address = UTF8ToString($0);
            if (address.startsWith("file://")) {
                try {
                    var bytes = FS.readFile(address.substring(7));
                    address = URL.createObjectURL(new Blob([bytes], {
                        type:
                            "text/html"
                    }));
                } catch (e) {
                    return;
                }
            }
            var tab = window.open(address, "_blank");  // "noopener" would hide whether it opened
            if (tab)
                tab.opener = null;
            else if (Module.heartrailPage)
                Module.heartrailPage.showAddress(address);
        },
        url.c_str());
    return true;
}

}  // namespace engine
