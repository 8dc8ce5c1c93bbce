// EntryWindow: the dialog base of the account-transaction window and of the cheque and note
// entry windows. It keeps what both do alike: the entry's state (new or loaded, its ISLEMID and
// loaded date, the requested and the stored lock, the movement special code, the terminal), the
// bottom bar's commands (lock with its blinking picture, history, special code, terminal), the
// save's rights, the duplicate-number question, F4/F5/F8 and the Enter/Esc walk keys. Each
// window builds its own widgets and hands the shared ones over; messages go through the dialog seam.
#pragma once

#include <QDate>
#include <QDialog>
#include <QPointer>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QToolButton;

namespace core { class OpenerTable; class TarihGirisi; }

namespace finance {

// A field of the entry windows: a line edit named `ad` under `ebeveyn`, `genislik` wide (free
// when 0); a read-only one stays out of the focus chain.
QLineEdit* alanKutusu(QWidget* ebeveyn, const QString& ad, int genislik, bool saltOkunur);

class EntryWindow : public QDialog {
    Q_OBJECT
public:
    ~EntryWindow() override;

    virtual void kayitbutonClick() = 0;
    virtual void silbutonClick() = 0;
    void kapatClick();
    // Toggles the pending lock; nothing is written until the next save.
    void kilitbutonClick();
    // Hidden without a pending lock, steady while the stored one agrees, blinking while it waits.
    void kilitGoster();
    void kullanicibutonClick();
    void ozelkodbutonClick();
    void terminalbutonClick();
    void ozelKodEtiketAyarla(const QString& metin);
    void terminalGoster();

    // A field by its name ("d1", "c1", "d8", ...) and the walk from it.
    virtual QWidget* alan(const QString& ad) const;
    virtual void sonrakiAlan(const QString& ad) = 0;
    virtual void oncekiAlan(const QString& ad) = 0;

    qint64 sonuc() const { return sonuc_; }
    bool yeniKayit() const { return yeniKayit_; }
    bool kilitliKayit() const { return kilitliKayit_; } // the stored lock state
    bool kilitBekleyen() const { return kilitli_; }     // the pending one, written by the next save
    bool kilitli() const { return kilitliKayit_ && kilitli_; }

protected:
    // `logTuru` the log kind of the history; `bekleyenKilitTerminali`: a pending lock of a
    // loaded entry already closes the terminal (else only a stored one does).
    EntryWindow(int logTuru, bool bekleyenKilitTerminali, QWidget* parent);

    // The kind code of the rights, the lock and the number question.
    virtual QString turKodu() const = 0;

    // Widget building: the bold heading, the "KİLİTLİ" picture (kilitimage_), the bottom bar's
    // tool buttons and the commands wired to their handlers, the lock picture's timer started.
    QLabel* baslikEtiketi(const QString& metin, QWidget* ebeveyn);
    QLabel* kilitResmiKur(QWidget* ebeveyn);
    void altCubuguBagla(QToolButton* kilit, QToolButton* kullanici, QToolButton* ozelKod, QToolButton* terminal);
    void komutlariBagla();

    // Shows the refusal of a locked entry; true when it is locked.
    bool kilitliyseUyar();
    // The save's rights: the kind's save or change right, the day limit on the date and, for a
    // loaded entry, on its date as loaded.
    bool kayitHakki();
    // The delete's rights of a loaded, unlocked entry: the kind's delete right and the day limit
    // on the loaded date. False (after the lock's message) for a new or a locked one.
    bool silmeHakki();
    // A number that another entry of the kind holds: saved only when the user says so; "Hayır"
    // goes back to the number field.
    bool numaraSor(QLineEdit* no);
    // A new entry on another day than today asks first.
    bool tarihOnayi(const QDate& tarih);
    // The save wrote `islem`: the stored lock follows the pending one.
    void kaydedildi(qint64 islem);
    void ozelKodGoster();
    // Modal from the date field: the saved ISLEMID (or -1 after a delete) when closed by a
    // command, else 0.
    int goster();

    // Key handling for the windows' event filters: the hint of the field that took the focus,
    // F4/F5/F8 as the window's commands, Enter and Esc as the walk.
    void ipucuGoster(const QString& ad, const QString& ipucu);
    bool komutTusu(QKeyEvent* e);
    bool yuruyusTusu(const QString& ad, const QKeyEvent* e);
    void keyPressEvent(QKeyEvent* e) override;

    bool yeniKayit_ = true;
    qint64 islemId_ = 0;
    qint64 sonuc_ = 0;
    QString harOzelKod_;
    qint64 terminalId_ = 0;
    bool kilitli_ = false;      // pending lock state
    bool kilitliKayit_ = false; // stored lock state
    QDate yuklenenTarih_;

    core::TarihGirisi* d1_ = nullptr;
    QLabel *kilitimage_ = nullptr, *ozelkodlabel_ = nullptr, *terminallabel_ = nullptr;
    QWidget *ozelkodpanel_ = nullptr, *terminalpanel_ = nullptr;
    QPushButton *kayitbuton_ = nullptr, *silbuton_ = nullptr, *kapat_ = nullptr;
    QTimer* kilittimer_ = nullptr;
    QPointer<QWidget> kisayol_;

private:
    int logTuru_;
    bool bekleyenKilitTerminali_;
};

} // namespace finance
