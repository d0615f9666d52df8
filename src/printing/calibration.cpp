#include "printing/calibration.h"

#include "printing/dprinter.h"

#include <cmath>

const QList<OpisFormularzaKalibracji> &FormularzeKalibracji()
{
    using F = FormularzKalibracji;
    using C = CzescFormularza;
    static const QList<OpisFormularzaKalibracji> forms = {
        {F::OgolneSkrocone, "PrzesunieciePN", "ogólne skrócone",
         {{C::LG, "skrócony górny:"}, {C::LD, "skrócony dolny:"}, {C::PG, "pelny górny:"}, {C::PD, "pelny dolny:"}},
         false},
        {F::OgolnePelne, "Przesuniecie", "ogólne pełne",
         {{C::LG, "lewy górny:"}, {C::LD, "lewy dolny:"}, {C::PG, "prawy górny:"}, {C::PD, "prawy dolny:"}},
         true},
        {F::Samokopiujace, "PrzesuniecieSkladanka", "samokopiujące", {{C::Calosc, "przesunięcie:"}}, false},
        {F::Zus, "PrzesuniecieZUS", "ZUS", {{C::PG, "górny:"}, {C::PD, "dolny:"}}, false},
        {F::Podatki, "PrzesuniecieWPpodatki", "Podatki",
         {{C::LG, "lewy górny:"}, {C::LD, "lewy dolny:"}, {C::PG, "prawy górny:"}, {C::PD, "prawy dolny:"}},
         false},
        {F::PodatkiSkrocone, "PrzesunieciePodSkr", "Podatki skrócone", {{C::PG, "górny:"}, {C::PD, "dolny:"}}, false},
    };
    return forms;
}

const OpisFormularzaKalibracji &OpisFormularza(FormularzKalibracji form)
{
    for (const OpisFormularzaKalibracji &f : FormularzeKalibracji())
        if (f.formularz == form)
            return f;
    return FormularzeKalibracji().first();
}

QString KluczPrzesuniecia(FormularzKalibracji form, CzescFormularza part, bool y)
{
    static const char *const parts[] = {"LG", "LD", "PG", "PD", ""};
    const OpisFormularzaKalibracji &f = OpisFormularza(form);
    QString key = QString::fromLatin1(f.klucz) + QLatin1Char('.');
    if (part != CzescFormularza::Calosc)
        key += QLatin1String(parts[int(part)]) + QLatin1Char('.');
    const char axis = y ? 'y' : 'x';
    key += QLatin1Char(f.wielkieXY ? char(axis - 'a' + 'A') : axis);
    return key;
}

int MilimetryNaDziesiate(double mm)
{
    return int(std::lround(mm * 10.0));
}

double DziesiateNaMilimetry(int tenths)
{
    return tenths / 10.0;
}

QPoint PrzesuniecieNaUrzadzeniu(FormularzKalibracji form, CzescFormularza part)
{
    const Przesuniecie p = dpOptions().przesuniecie(form, part);
    return QPoint(dpMmX(p.x), dpMmY(p.y));
}
