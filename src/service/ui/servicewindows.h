#pragma once
// Binds the service windows (technical contact) to the launcher's commands.
void BindServiceWindows();
