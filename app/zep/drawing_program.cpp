// zep hands a drawing command to zep_draw: the process becomes zep_draw, so that its output, its exit
// status and its signals are the command's own, as if zep had run it.
#include "commands.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <unistd.h>

namespace zep::cli {

int run_in_drawing_program(char** argv) {
    const std::filesystem::path program = executable_folder() / "zep_draw";
    std::cout.flush();
    execv(program.c_str(), argv);
    std::cerr << "zep: cannot start the drawing part \"" << program.string() << "\": " << std::strerror(errno)
              << "\n";
    return 1;
}

} // namespace zep::cli
