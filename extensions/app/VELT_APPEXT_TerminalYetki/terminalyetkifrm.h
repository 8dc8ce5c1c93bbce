// Tterminalyetkifrm "Terminal Yetki": the office user picks the permission kind, the terminal
// and the customer, issues the six-digit password (logged in logterminalyetki) and opens the
// history of issued permissions. One window at a time, non-modal, freed when closed.
#pragma once

#include "terminal_parola.h"

#include <QDateTime>
#include <QWidget>
#include <QList>

#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace appframe {
class EklentiAyarlari;
}

namespace terminalyetki {

struct YetkiTuru;

class Tterminalyetkifrm : public QWidget {
    Q_OBJECT
public:
    // `ayarlar` gives the connection and the window-list callbacks; it outlives the window.
    Tterminalyetkifrm(appframe::EklentiAyarlari& ayarlar, const TerminalParolaSemasi& sema, QWidget* parent = nullptr);
    ~Tterminalyetkifrm() override;

    std::function<QDateTime()> saat = [] { return QDateTime::currentDateTime(); }; // the clock, a test's to set

    // The kind of the checked option and its list entry; null before any option exists.
    const YetkiTuru* seciliTur() const;
    void turSec(const QString& secenek, int altIndeks = 0); // as a click on the option and entry
    void terminalSecildi(qint64 id);                        // a picked terminal
    void cariBilgiYukle(qint64 chId);                       // a picked customer
    void parolaHesapla();
    void sifreolusturbutonClick();
    void aciklamaListesiYukle();
    void yetkiGecmisiClick();
    void krediLimitKisitla(bool kisitli);                   // the client's restriction "3"

    qint64 terminalId() const { return terminalId_; }
    qint64 chId() const { return chId_; }
    const QString& parola() const { return parola_; }
    const QString& gecerlilik() const { return gecerlilik_; }

    QList<QRadioButton*> secenekler;
    QComboBox *r8c = nullptr, *r9c = nullptr, *r4c = nullptr, *r5c = nullptr, *r7c = nullptr;
    QLineEdit *t1 = nullptr, *t2 = nullptr, *t3 = nullptr, *t4 = nullptr;
    QPushButton *terminalSecButon = nullptr, *cariSecButon = nullptr;
    QGroupBox* musteriGrubu = nullptr;
    QLabel *bakiyelabel = nullptr, *kredilimitlabel = nullptr;
    QComboBox* aciklamacombo = nullptr;
    QLabel *parolaEtiketi = nullptr, *gecerlilikBasligi = nullptr, *gecerlilikEtiketi = nullptr;
    QPushButton* sifreolusturbuton = nullptr;
    QPushButton *gecmisButon = nullptr, *kapatButon = nullptr;

protected:
    bool eventFilter(QObject* hedef, QEvent* olay) override;
    void showEvent(QShowEvent* olay) override;

private:
    QRadioButton* secenek(const QString& ad) const;
    QComboBox* altListe(const QString& secenek) const;
    void secimDegisti();
    void parolayiGizle();
    void parolaHesapla(const QDateTime& an);
    qint64 terminal_sec(const QString& arama, bool direkt);
    qint64 cari_sec(const QString& arama, bool direkt);
    void terminalAra(const QString& arama, bool direkt);
    void cariAra(const QString& arama, bool direkt);
    void terminalBirak(); // the code box typed over: no terminal chosen
    void cariBirak();     // the same for the customer
    bool terminalKutusuTusu(int tus);
    bool cariKutusuTusu(int tus);

    appframe::EklentiAyarlari& ayarlar_;
    TerminalParolaSemasi sema_;
    qint64 terminalId_ = 0, chId_ = 0;
    QString parola_, gecerlilik_;
};

// The picker definitions of the window (lines for VELT_SCM_sec).
QStringList terminalSecimTanimi();
QStringList cariSecimTanimi(bool direkt);

} // namespace terminalyetki
