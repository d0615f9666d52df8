// TeAbout — "O programie": the product, version, data folder and credits.
#pragma once
#include <QDialog>

// "O programie": the product, its version, description and maker.
class TeAbout : public QDialog
{
    Q_OBJECT
public:
    explicit TeAbout(QWidget *parent = nullptr);
};
