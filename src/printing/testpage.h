#pragma once

// The printer test page "Linijka i pasery": rulers from the point where the printer believes
// the paper's edge is, registration marks in the corners of the text area, colour strips and
// an explanation. It shows how much of the page the printer cannot reach, how it registers
// colours and whether it feeds the paper straight, so the user can calibrate the forms.
//
// Returns true when the page went to the printer. Cancelling the printer dialog is not an
// error here (nothing is printed, false); a printer that fails still raises its message.
bool ArkuszTestowy();

// Sizes of the page's elements, 0.1 mm.
inline constexpr int kLinijkaOd = 15, kLinijkaDo = 350;         // ruler marks, whole mm
inline constexpr int kPaserPromien = 50;                         // registration mark radius
inline constexpr int kPaserOdRogu = 100;                         // from each corner of the text area
