#pragma once
// The network picture of what a view command names: the task's own network (--task, or a variant without
// a plan), else the chosen plan of the variant (network_command.cpp; zep network and zep print).
#include "commands.h"
#include "views/ui/network_scene.h"

namespace zep::cli {

// Throws std::out_of_range for a variant the task does not have, ViewFilesError for unreadable files.
NetworkScene network_scene_of(const ViewArgs& a, const Workspace& ws, const ShellTables& shell, char sep);

} // namespace zep::cli
