// Tsecfrm: the grid picker window. It binds the list, the search box and the two buttons to a
// SecimListesi, handles the keys and menus of the list, and keeps the value and text it returns.
#pragma once

#include "scm_dialog.h"
#include "secim_listesi.h"

#include "secim/secim_penceresi.h"

#include <QElapsedTimer>
#include <QVariantList>

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;

namespace grid { class GridView; }

namespace scm {

class SecimTuslari;

class Tsecfrm : public ScmDialog, public SecimParcalari {
    Q_OBJECT
public:
    explicit Tsecfrm(QWidget* parent = nullptr);

    // The run: reads the definition, opens the statement, and shows the window unless auto-pick or a
    // failure ends it first. True when it ended with a choice. Definition errors throw SecimHatasi.
    bool secimYap(const QStringList& tanim, QString& deger, QString& metin, const QString& ilkMetin,
                  const QString& ilkAnahtar, bool otomatik);

    SecimListesi* liste() { return liste_.get(); }
    QVariantList baglananlar; // bound to the statement's '?' marks, in order

    QMenu* title0popup = nullptr;

public Q_SLOTS:
    void acClick();
    void kapatClick();

protected:
    bool onizlemeTus(QObject* hedef, QKeyEvent* olay) override;
    void cevapUygula(const ui::DialogAnswer& cevap) override;
    int varsayilanSonuc() override;

private:
    void duzenle();
    void boyutla();
    void aramaDegisti(const QString& metin);
    void DBGrid1DblClick();
    void baslikTiklandi(int kolon, const QPoint& yer);
    void bitir(const SecimListesi::Sonuc& s);
    void doldur();
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void hepsiniOku();

    std::unique_ptr<SecimListesi> liste_;
    SecimTuslari* tuslar_ = nullptr; // the keys it shares with the client's own picker
    QTimer* dolum_ = nullptr; // reads the rows after the first screen while the window is open
    bool boyandi_ = false;    // the list has painted since the window opened
    QElapsedTimer dolumSaati_; // since the background read started
    int acilisSatiri_ = -1;
    QString deger_, metin_;
    int baslikKolonu_ = -1;
    bool varsayilanCevap_ = false;
};

// The internal entry behind VELT_SCM_sec and the parameter dialogs: runs one picker with the
// library's call settings and stores the outcome. Definition errors pass to the caller as SecimHatasi.
void sec(const QStringList& tanim);
// The picker run of a parameter's choices (a definition without its end line, which is appended):
// auto-pick off, the given initial text and, when given, initial key; a definition error is shown as
// "TEST:" and the text. True with a choice, whose value and text are in secimAyarlari().
bool parametreSecimi(const QStringList& secenekler, const QString& ilkMetin, const QString* ilkAnahtar);

} // namespace scm
