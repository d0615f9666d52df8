#pragma once
// Binds the payment windows to the launcher's commands.
void BindPaymentWindows();
