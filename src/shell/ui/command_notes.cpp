#include "shell/ui/command_notes.h"

#include "shell/shell_text.h"

namespace zep {
namespace {

// The note's own texts, numbered as the shell numbers them.
enum class NoteText {
    SolutionTakenOver = 743, // The solution of the task is taken over
    SeenWith = 744,          // It can be viewed with the command
    TaskSaved = 745,         // The task is saved
    HandOverWith = 746,      // To hand it over for solving, choose
    ThenCommand = 747,       // and there the command
};

const std::string& note_text(const ShellTables& shell, NoteText which) {
    return shell.text(static_cast<int>(which));
}

std::string task_named(const ShellTables& shell, NoteText head, const std::string& code) {
    return note_text(shell, head) + " \"" + code + "\".";
}

} // namespace

std::string menu_command_path(const ShellTables& shell, int menuText, int commandText) {
    return "\xC2\xAB" + shell.text(menuText) + " \xE2\x86\x92 " + shell.text(commandText) + "\xC2\xBB";
}

std::string solved_at_once_note(const ShellTables& shell, const std::string& code) {
    return task_named(shell, NoteText::SolutionTakenOver, code) + " " + note_text(shell, NoteText::SeenWith) +
           " " +
           menu_command_path(shell, static_cast<int>(ShellText::OutputMenu),
                             static_cast<int>(ShellText::ViewSolutionCommand)) +
           ".";
}

std::string saved_for_later_note(const ShellTables& shell, const std::string& code) {
    return task_named(shell, NoteText::TaskSaved, code) + " " + note_text(shell, NoteText::HandOverWith) +
           " " +
           menu_command_path(shell, static_cast<int>(ShellText::ControlMenu),
                             static_cast<int>(ShellText::ProtocolCommand)) +
           " " + note_text(shell, NoteText::ThenCommand) + " \xC2\xAB" +
           shell_text(shell, ShellText::UnloadInputData) + "\xC2\xBB.";
}

} // namespace zep
