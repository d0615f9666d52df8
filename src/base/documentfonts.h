#pragma once
#include <QFont>
#include <QString>
#include <QStringList>

// Faces of the printed documents.
//
// A document font names a list of faces, the first installed one is used. Every list holds
// a core face of the systems the documents were designed on (Arial or Times New Roman); when
// none of the listed faces is installed, the font takes the free face whose letters have the
// same widths as the first such core face of the list, so lines break and fields fill as
// designed: Liberation Sans for Arial, Liberation Serif for Times New Roman, Liberation Mono
// for Courier New (all with the Polish letters; the install script brings them). A single
// face that is not installed (a <font face=""> of the mark-up) gets Liberation Sans, Serif or
// Mono by its kind. When even those are missing, DejaVu Sans or DejaVu Serif stands in.

// Whether a face of that family name is installed (letter case aside).
bool FaceInstalled(const QString &face);
// The face itself when installed, otherwise its free stand-in.
QString SubstituteFace(const QString &face);
// The first installed face of the list, otherwise the metric-compatible stand-in of the
// list's first core face, otherwise the stand-in of its first face.
QString FirstInstalledFace(const QStringList &faces);

// The document fonts with their settings names and defaults.
struct DocumentFonts
{
    QFont TitleFont;
    QFont TextFont;
    QFont OpisFont;
    QFont KopertaFont;
    QFont OkienkoFont;
    QFont CzerwoneDruki;
    QFont CzerwoneDrukiOpis;     // drawn in red by the forms that use it
    QFont FakturaTitleFont;
    QFont FakturaTextFont;
    QFont FakturaOpisFont;
};
DocumentFonts DefaultDocumentFonts();
