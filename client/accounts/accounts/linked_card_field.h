// A field that links a card to another one by its ID: the code box and the read-only name beside
// it. Typing over the code drops the linked card until a new choice. Enter looks the typed code up
// (the code in any letter case among the cards the list would show, else the list with the typed
// text), F2 opens the list on the current card; a choice shows the chosen card's code and name,
// reports it and moves the focus on. In a card's Enter/Esc chain the field takes the focus into
// its code box, whose Enter stays the look-up. The bank field (bankatanim through
// Tdata2.bankatanimAc) and the active bank-account field (chtanim) are made by the two functions
// below.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QLineEdit;

namespace accounts {

class BagliKartAlani : public QWidget {
    Q_OBJECT
public:
    using Secici = std::function<qint64(const QString& ilkMetin, bool otomatik, qint64 mevcut)>;
    using Bulucu = std::function<qint64(const QString& kod)>;
    using Okuyucu = std::function<bool(qint64 id, QString& kod, QString& ad)>;

    BagliKartAlani(Secici secici, Bulucu bulucu, Okuyucu okuyucu, QWidget* parent = nullptr);

    qint64 id() const { return id_; }
    // Shows the card with this ID (0 or an unknown card: empty).
    void setId(qint64 id);
    void temizle() { setId(0); }
    QLineEdit* kodKutusu() const { return kod_; }
    QLineEdit* adKutusu() const { return ad_; }
    // Where the focus goes after a choice.
    void setSonraki(QWidget* sonraki) { sonraki_ = sonraki; }

    // The actions of Enter and F2, for the window and for tests.
    void koduBul();
    void listedenSec();

Q_SIGNALS:
    void secildi(qint64 id); // after a choice of the user

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void secimYap(qint64 id);

    Secici secici_;
    Bulucu bulucu_;
    Okuyucu okuyucu_;
    QLineEdit* kod_;
    QLineEdit* ad_;
    QPointer<QWidget> sonraki_;
    qint64 id_ = 0;
};

// The bank of bankatanim (sec_banka; BANKAKOD and BANKAISIM).
BagliKartAlani* bankaAlani(QWidget* parent);
// An active bank-account card (sec_bankahesabi; CHKOD and CHUNVAN).
BagliKartAlani* bankaHesabiAlani(QWidget* parent);

} // namespace accounts
