#include "storage/qortypes.h"

#include "storage/qoritem.h"
#include "storage/qoritems.h"
#include "storage/qorlist.h"

#include <utility>

namespace {

QList<tQorRecObject> &registry()
{
    static QList<tQorRecObject> r;
    return r;
}

struct KnownType
{
    quint16 id;
    const char *name;
};

// The type registry table, in the table's order.
constexpr KnownType kKnown[] = {
    {50, "tQorList"},           {100, "tQorList"},        {101, "tQorObject"},
    {700, "tQorSortedList"},    {711, "TqorGenericItem"}, {712, "tQorGenericLIst"},
    {713, "tQorMegaItem"},      {714, "tQorBigItem"},     {4021, "tQorItem"},
    {4029, "TDziennikItem"},    {2503, "TUrzadSkarbowy"}, {4039, "TTowaryItem"},
    {4046, "TCustomFaktura"},   {4047, "TFaktura"},       {4048, "TParagon"},
    {4049, "TDowodDostawy"},    {4168, "TWZtka"},         {4169, "TPZtka"},
    {41691, "TRemanent"},       {14047, "TFakturaEksportowa"}, {4051, "TKodItem"},
    {4052, "TKodPocztowy"},     {44052, "TMiasto"},       {32071, "TBAnk"},
    {32095, "TMalyBAnk"},       {2135, "TKonto"},         {2136, "TKonta"},
    {2137, "TTransakcja"},      {2138, "TTransakcje"},    {2155, "TRegulaKonta"},
    {4166, "TUmowa"},           {4173, "TKorespondencja"}, {4053, "TTerminarzItem"},
    {4011, "TKonto98"},         {4012, "TqorDataItem"},   {4013, "TZdarzenie98"},
    {4014, "TZlecenie98"},      {4020, "TqorSortedDataList"},
};

} // namespace

void RegisterType(quint16 id, const QString &className, QorFactory create)
{
    if (id == 0)
        throw EqorException(QStringLiteral("201: Identyfikator \"%1\" jest już w użyciu.").arg(className));
    if (FindRegisteredType(id))
        throw EqorException(QStringLiteral("201: Identyfikator \"%1\" jest już w użyciu.").arg(className));
    registry().append({id, className, std::move(create)});
}

const tQorRecObject *FindRegisteredType(quint16 id)
{
    for (const tQorRecObject &r : registry())
        if (r.id == id)
            return &r;
    return nullptr;
}

quint16 RegisteredTypeId(const QString &className)
{
    for (const tQorRecObject &r : registry())
        if (r.className == className)
            return r.id;
    return 0;
}

bool IsTypeRegistered(quint16 id)
{
    return FindRegisteredType(id) != nullptr;
}

QString KnownTypeName(quint16 id)
{
    for (const KnownType &k : kKnown)
        if (k.id == id)
            return QString::fromLatin1(k.name);
    return QString();
}

QList<quint16> KnownTypeIds()
{
    QList<quint16> ids;
    for (const KnownType &k : kKnown)
        ids.append(k.id);
    return ids;
}

void RegisterStorageTypes()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterType<tQorList>(50); // written
    RegisterType<tQorList>(100); // read as well
    RegisterType<tQorObject>(101);
    RegisterType<tQorSortedList>(700);
    RegisterType<TqorGenericItem>(711);
    RegisterType<tQorGenericLIst>(712);
    RegisterType<tQorMegaItem>(713);
    RegisterType<tQorBigItem>(714);
    RegisterType<tQorItem>(4021);
}
