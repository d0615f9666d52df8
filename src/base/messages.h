#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// Every message and question of the logic layer passes through one sink. The desktop
// program installs the message dialog; the command-line program prints; tests install a
// script of expected questions and answers.

// Ok for "&OK" / "&Tak", Cancel for "&Anuluj" (or "&Nie" of a plain question), No for "&Nie" of
// a question that also offers "Anuluj" (MessageRequest::withNo).
enum class MessageResult { Ok, Cancel, No };

struct MessageRequest
{
    QString caption;        // window caption; the application title for Ask and friends
    QString headline;       // first line, with its marks ("!", "*", "%", "?")
    QString detail;         // explanation below the headline, may be empty
    QString extraInfo;      // text of the "?" information label, may be empty
    QString dontShowKey;    // key in the registry section "DontShowAgain", empty when none
    bool offerDontShow = false;
    int seconds = 122;      // the dialog closes itself as OK after that many seconds
    bool question = false;  // asked (Ask, AskDetailed, AskOnce): OK is "yes"
    bool withNo = false;    // a question with "&Tak", "&Nie" and "Anuluj" (three answers)
};

// A choice of one line from a list (the pick dialog).
struct PickRequest
{
    QStringList lines;      // mark-up lines
    QString caption;        // window caption; "Wybierz!" when empty
    QString title;          // title line above the list, may be empty
    int startIndex = -1;    // preselected line
    bool infoOnly = false;  // only shows the list with "&OK" (ShowListInfo)
    bool multiple = false;  // several lines may be chosen (PickManyFromList)
};

// One line of text typed by the user (the input box).
struct InputRequest
{
    QString caption;
    QString prompt;         // a prompt beginning with "#" hides what is typed
    QString defaultText;
};

class MessageSink
{
public:
    virtual ~MessageSink() = default;
    virtual MessageResult show(const MessageRequest &request) = 0;
    // The chosen index, or -1 when the user cancelled.
    virtual int pick(const PickRequest &request) = 0;
    // The chosen indexes of a multiple choice in list order, empty when the user cancelled.
    // A sink that offers only single choices answers with the one line `pick` chose.
    virtual QList<int> pickMany(const PickRequest &request);
    // The typed text, or the default when the user cancelled.
    virtual QString input(const InputRequest &request) = 0;
};

// Installs the sink used from now on (not owned); nullptr restores the default, which
// writes the message to standard error and answers OK.
void SetMessageSink(MessageSink *sink);
MessageSink *CurrentMessageSink();

// Splits a one-string message into its headline (first line) and explanation.
void SplitMessage(const QString &message, QString *headline, QString *detail);

// Shows a message through the current sink with the application title as caption and
// 122 seconds. With do-not-show flag and key set and the key ticked in "DontShowAgain",
// returns OK without showing anything.
MessageResult ShowMessageDialog(const MessageRequest &request);

// The message (first line headline, rest detail); true for "&OK" / "&Tak".
bool Ask(const QString &message);
bool AskDetailed(const QString &message, const QString &detail);
// Like Ask, but offers "nie pokazuj więcej takich informacji" under the given key.
bool AskOnce(const QString &message, const QString &key);
// A question with three answers, "&Tak" (Ok), "&Nie" (No) and "Anuluj" (Cancel); the
// message's first line is its headline, the rest the detail ("?" is added when missing).
MessageResult AskYesNoCancel(const QString &message);
// An information message ("*" is added when the text has no mark of its own).
void Inform(const QString &message);

// The application title used as every message's caption.
QString ApplicationTitle();

// The pick dialog: the chosen index, or -1 on Cancel. An empty list stops with
// "Niestety, nie ma z czego wybierać. Lista jest pusta!" and the caption.
int PickFromList(const QStringList &lines, const QString &caption, const QString &title, int startIndex);
// The chosen line; on Cancel the preselected line, or empty when it is not in the list.
QString PickTextFromList(const QStringList &lines, const QString &caption, const QString &title,
                         const QString &preselected);
// The multiple-choice pick dialog: the chosen indexes in list order, empty on Cancel. An
// empty list stops like PickFromList.
QList<int> PickManyFromList(const QStringList &lines, const QString &caption, const QString &title);
// Shows the lines with "&OK" only; true on OK.
bool ShowListInfo(const QStringList &lines, const QString &caption, const QString &title);
// The input box: the typed text, the default on Cancel. A prompt beginning with "#" hides
// the typed characters.
QString InputText(const QString &caption, const QString &prompt, const QString &defaultText);
// Stops with "Nie wpisałeś żądanego tekstu, przerwano." unless the user types the word
// (letter case aside).
void ConfirmByTyping(const QString &caption, const QString &prompt, const QString &word);
