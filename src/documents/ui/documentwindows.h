#pragma once
// Binds the document windows (envelopes, address pages) to the launcher's commands.
void BindDocumentWindows();
