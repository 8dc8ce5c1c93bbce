// Tnotlarfrm "Not [<linked text>]": a card's note in a multi-line field, saved with F5 or
// "Kaydet [F5]" (one transaction, KartNotlari), closed with F4, Esc or "Kapat [F4]"; closing with
// unsaved changes asks first. Non-modal, in the open-window bar, freed when closed.
#pragma once

#include <QDateTime>
#include <QWidget>

#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace core {

class Tnotlarfrm : public QWidget {
    Q_OBJECT
public:
    explicit Tnotlarfrm(QWidget* parent = nullptr);
    ~Tnotlarfrm() override;

    // Caption and link, the card's rows as lines, the changed flag cleared; shown without waiting.
    // Rows that cannot be read: the error, and the window is freed instead of shown.
    void notlariAc(const QString& baglanti, int kartTuru, qint64 kartId);
    bool kaydet(); // true when saved (the window then closes)

    bool degisti() const { return degisti_; }
    // The question before unsaved note text is dropped; true when the clerk lets it go.
    static bool degisiklikOnayi();
    std::function<QDateTime()> saat = &QDateTime::currentDateTime; // the stamp's clock

    QPlainTextEdit* metin = nullptr;
    QLineEdit* baglantiEdit = nullptr; // "Not Bağlantısı"
    QPushButton *kapatButon = nullptr, *kaydetButon = nullptr, *raporButon = nullptr;

protected:
    void closeEvent(QCloseEvent* olay) override;

private:
    int tur_ = 1;
    qint64 kartId_ = 0;
    bool degisti_ = false;
};

} // namespace core
