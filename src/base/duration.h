#pragma once
#include <QString>

// The span in words: "1 godz. 5 min. 3 sek.", "12 min.", "0,25 sek.", "0 sek.".
QString CzasTrwania(qint64 milliseconds);
