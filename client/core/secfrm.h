// Tsecfrm: the client's own grid picker window, older than VELT_SCM's and reading a subset of the
// same definitions: single choice (or free entry, or an information list), the result value and
// text at once, and the title menu with the column value filter and the sorts. One window per
// call: the caller makes it (owned by the application window), runs secimYap and frees it.
#pragma once

#include "secim_kurallari.h"
#include "secim/secim_penceresi.h"
#include "yerel_dialog.h"

#include <QVariantList>

#include <memory>

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace grid { class GridView; }
namespace scm { class SecimTuslari; }

namespace core {

class Tsecfrm : public YerelDialog, public scm::SecimParcalari {
    Q_OBJECT
public:
    explicit Tsecfrm(QWidget* parent = nullptr);
    ~Tsecfrm() override;

    // Empties value and text, reads the definition, runs the statement on the firm connection
    // and shows the window unless auto-pick (1) finds exactly one row. True when a row or a typed
    // value was accepted; on cancel value and text stay empty. A definition that cannot be read
    // throws scm::SecimHatasi; a failing statement throws core::DbError before any window opens.
    // `baglananlar` are bound to the statement's '?' in order.
    bool secimYap(const QStringList& tanim, QString& deger, QString& metin, const QString& ilkMetin,
                  quint8 otomatik, const QVariantList& baglananlar = {});

    // The column search of the list's columns (tablo_sutundaara), which no menu entry offers.
    void sutundaAra(int kolon);

    SecimKurallari* kurallar() { return kurallar_.get(); }


public Q_SLOTS:
    void acClick();
    void kapatClick();
    void reject() override;

protected:
    bool onizlemeTus(QWidget* hedef, QKeyEvent* olay) override;

private:
    void duzenle(const QString& ilkMetin);
    void suz();
    void DBGrid1DblClick();
    void baslikTiklandi(int kolon, const QPoint& yer);

    std::unique_ptr<SecimKurallari> kurallar_;
    scm::SecimTuslari* tuslar_ = nullptr; // the keys it shares with VELT_SCM's picker
    QString deger_, metin_;
    int baslikKolonu_ = -1;
};

} // namespace core
