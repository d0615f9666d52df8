#pragma once
#include <QMainWindow>

// The main window of the program. The launcher's pages and menus plug in here.
class TeMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit TeMain(QWidget *parent = nullptr);
};
