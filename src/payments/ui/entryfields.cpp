#include "payments/ui/entryfields.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

TqorPoleDaty *NowaData(const QString &name, bool optional)
{
    auto *e = new TqorPoleDaty(optional);
    e->setObjectName(name);
    return e;
}

TqorPoleKwoty *NowaKwota(const QString &name)
{
    auto *e = new TqorPoleKwoty;
    e->setObjectName(name);
    return e;
}

QLineEdit *NowePole(const QString &name, int maxLength)
{
    auto *e = new QLineEdit;
    e->setObjectName(name);
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    return e;
}

QComboBox *NowaLista(const QString &name, bool editable)
{
    auto *c = new QComboBox;
    c->setObjectName(name);
    c->setEditable(editable);
    if (editable)
        c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

QLabel *NowaUwaga(const QString &text)
{
    auto *l = new QLabel(text);
    l->setWordWrap(true);
    return l;
}

void KolorPola(QWidget *w, bool ok)
{
    OznaczPole(w, ok);
}
