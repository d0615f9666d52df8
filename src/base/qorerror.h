#pragma once
#include <QString>
#include <exception>

// A failure that carries the user's text. The application's handler shows the text in the
// message dialog; the command that raised it unwinds and nothing is half-written.
// A text beginning with "%" is a stop message (see messages.h for the marks).
class QorError : public std::exception
{
public:
    explicit QorError(QString text) : m_text(std::move(text)), m_utf8(m_text.toUtf8()) {}
    const QString &text() const noexcept { return m_text; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_text;
    QByteArray m_utf8;
};

// Raises a stop message: the text is shown with the stop icon.
[[noreturn]] void StopWith(const QString &message);
// Raises "Błąd wewnętrzny " with the number.
[[noreturn]] void InternalError(int code);
