// Tcarikartdetayfrm "Cari Hesap Detayı": a read-only window with an account's contact fields, its
// five special codes under their captions and its totals per kind of movement; made once at start.
#pragma once

#include "data.h"
#include "yerel_dialog.h"

#include <QList>

class QGridLayout;
class QLabel;
class QPushButton;

namespace core {

struct DetaySatiri {
    QString baslik; // "Devir Rakamı" ... "Toplam"
    QString tutar;  // |debit - credit| with 2 decimals, "1.234,50"
    QString yon;    // "Borç" when the debit total is greater, else "Alacak"
};

// The nine kind rows and "Toplam" from the debit and credit totals of islemTipiToplamlariVer.
QList<DetaySatiri> toplamSatirlari(const IslemTipiToplamlari& toplamlar);

class Tcarikartdetayfrm : public YerelDialog {
    Q_OBJECT
public:
    explicit Tcarikartdetayfrm(QWidget* parent = nullptr);
    // Reads the account and its totals and shows them modally until "Kapat". A failing read
    // throws DbError.
    void detayGoster(qint64 hesap);

    // The shown text beside a caption (a contact field, a special code's caption, or a totals
    // row's amount followed by its side), for tests and the screenshot.
    QString gosterilen(const QString& baslik) const;

    QPushButton* kapatButon = nullptr;

protected:
    bool onizlemeTus(QWidget* hedef, QKeyEvent* olay) override;

private:
    void satirlariYaz(QGridLayout* yer, const QList<QPair<QString, QString>>& satirlar, int sutun);

    QGridLayout* bilgiler_ = nullptr;
    QGridLayout* toplamlar_ = nullptr;
    QHash<QString, QString> gosterilen_;
};

} // namespace core
