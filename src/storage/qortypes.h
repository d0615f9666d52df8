#pragma once
// The type registry (`RegisterType`, `tQorRecObject`): stream identifiers and
// the classes they stand for. Identifiers are part of the file format.
//
// Every identifier of the program's table is known here by its class name (KnownTypeName),
// whether or not its class is registered yet. A subsystem registers its own classes from
// its own files, in a start-up module at stage ItemStorage (see storagestartup.h):
//
//     RegisterType<TUrzadSkarbowy>(2503);
//
// Registering a taken identifier raises EqorException "201: ...".
#include "storage/qorstream.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

using QorFactory = std::function<std::unique_ptr<QorPersistent>()>;

struct tQorRecObject
{
    quint16 id = 0;
    QString className;
    QorFactory create;
};

void RegisterType(quint16 id, const QString &className, QorFactory create);

template <class T>
void RegisterType(quint16 id)
{
    RegisterType(id, T::staticClassName(), [] { return std::unique_ptr<QorPersistent>(new T); });
}

// The registration of an identifier, or nullptr when none.
const tQorRecObject *FindRegisteredType(quint16 id);
// The identifier that writing uses for a class name: the first registration of that name;
// 0 when the class is not registered.
quint16 RegisteredTypeId(const QString &className);
bool IsTypeRegistered(quint16 id);

// The documented table: the class name of every identifier of the file format (empty for
// an identifier the format does not know), and all of them in table order.
QString KnownTypeName(quint16 id);
QList<quint16> KnownTypeIds();

// Registers the classes of this subsystem (lists and the generic, big, mega and party
// items). Safe to call more than once; the start-up module calls it first of all.
void RegisterStorageTypes();
