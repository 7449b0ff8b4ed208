/*
 * Runs a shell command in a throwaway folder, with its three streams as files there. Both outputs
 * are read before the folder goes at the return.
 */
#include "support/Process.hpp"

#include "support/TempFolder.hpp"
#include "support/TextFile.hpp"

#include <sys/wait.h>

namespace support {

ProcessResult runShell(const std::string& command, const std::string& input) {
    const TempFolder folder;
    const std::string programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    writeText(folder.path() / "in", input);
    // The parentheses make the redirections cover a whole list of commands, such as one joined by
    // &&.
    const std::string script = "unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_DATA_HOME; cd '" +
                               folder.path().string() + "'; export HOME=\"$PWD\" PATH='" + programs + "':\"$PATH\"; (" +
                               command + ") <in >out 2>err";
    const int status = std::system(script.c_str());
    // A shell ended by a signal gives -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readText(folder.path() / "out"),
            readText(folder.path() / "err")};
}

} // namespace support
