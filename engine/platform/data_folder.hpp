#pragma once
// The folder where the game keeps what it writes (save, preferences, service queues). By default
// the per-user data folder of the desktop; `--data-dir` and tests point it elsewhere.
//
// - `engine/platform`: `DataFolder` (on Linux `$XDG_DATA_HOME/heartrail`, or
//   `~/.local/share/heartrail` when that variable is unset or relative; elsewhere SDL's per-user
//   folder; `SetPath` points elsewhere: `--data-dir` and tests. With no home at all it is empty and
//   writes fail, rather than landing in the working directory), `Files` (capped whole-file reads;
//   `ReplaceAtomically` writes
//   "<file>.tmp" in the same folder, fsyncs it, renames it over the file and fsyncs the folder, so a
//   kill or power loss leaves the old file or the new one, never a mix; a failure names the file
//   that refused and the errno; `ProbeReplace` writes and removes that temporary file without
//   touching the target; `SetAside` moves a damaged file to "<file>.unreadable.1", older copies
//   up, five kept), `Preferences` (named integers in "preferences.json", written through at every
//   `SetInt`; a damaged file is set aside, one that cannot be read is never written over), and
//   `StorageNotices` (per engine, the player's line for each file that cannot be kept, with an
//   event the UI's `StorageNoticeUI` listens to: the save, floors below the UI, tells the player
//   through the engine and never includes upwards).
#include <string>

namespace engine {

class DataFolder {
public:
    // The folder, created if missing. Empty when the platform gives no per-user folder (no home
    // at all): the game then keeps nothing rather than writing into the working directory,
    // which may be the game's own folder.
    static std::string Path();
    // An empty path restores the platform default. Set with no engine running, it is the start-up
    // setting every engine begins with; set while an engine runs, it changes that engine's alone.
    static void SetPath(const std::string& folder);
    // The file in the folder, or empty when there is no folder.
    static std::string FilePath(const std::string& fileName);

    // The XDG rule on Linux: "$XDG_DATA_HOME/<data folder>" (the application's data-folder name)
    // when that variable holds an absolute path (relative values are ignored), else
    // "<home>/.local/share/<data folder>" for an absolute
    // home; empty otherwise. Null means unset.
    static std::string XdgDefault(const char* xdgDataHome, const char* home);
};

}  // namespace engine
