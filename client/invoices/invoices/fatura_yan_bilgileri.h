// The two side-data dialogs of a document opened from the invoice list: its three integration
// codes (Tfrm_faturaentegrasyonkod "Fatura/İrsaliye Entegrasyon Kodları") and its order number
// and date (Tfrm_faturasiparisbilgi "Evrak Sipariş Bilgileri"). Each procedure makes its dialog,
// fills it, runs it through the dialog seam (kinds "entegrasyonkod", "siparisbilgi") and hands
// the values back; the database is the caller's. "Kaydet" ends with -1 (accepted), "Kapat" with 1.
// Typing stops at the width of the column an edit writes; "Kaydet" refuses a longer text (a
// stored one, shown whole) with its label and the width, and the dialog stays open.
#pragma once

#include "yerel_dialog.h"

#include <QDate>
#include <QString>
#include <QStringList>

class QDateEdit;
class QLineEdit;
class QPushButton;

namespace invoices {

class Tfrm_faturaentegrasyonkod : public core::YerelDialog {
    Q_OBJECT
public:
    explicit Tfrm_faturaentegrasyonkod(QWidget* parent = nullptr);
    int calistir();
    void done(int sonuc) override; // "Kaydet" (-1) only when every text fits its column

    QLineEdit* entegrasyonkod1 = nullptr;
    QLineEdit* entegrasyonkod2 = nullptr;
    QLineEdit* entegrasyonkod3 = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* kapat = nullptr;

protected:
    bool onizlemeTus(QWidget* hedef, QKeyEvent* olay) override;
};

class Tfrm_faturasiparisbilgi : public core::YerelDialog {
    Q_OBJECT
public:
    explicit Tfrm_faturasiparisbilgi(QWidget* parent = nullptr);
    int calistir();
    void done(int sonuc) override; // "Kaydet" (-1) only when every text fits its column

    QLineEdit* siparisno = nullptr;
    QDateEdit* siparistarih = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* kapat = nullptr;

protected:
    bool onizlemeTus(QWidget* hedef, QKeyEvent* olay) override;
};

struct EntegrasyonKodlari {
    bool kabul = false;
    QStringList kodlar; // three texts that fit their columns (100 characters) when accepted
};
struct SiparisBilgisi {
    bool kabul = false;
    QString no;  // fits its column (30 characters)
    QDate tarih;
};

EntegrasyonKodlari faturaentegrasyonkod_ac(const QString& kod1, const QString& kod2, const QString& kod3);
// A date of the year 1899 (an empty date) or an invalid one opens on today.
SiparisBilgisi faturasiparisbilgi_ac(const QString& no, const QDate& tarih);

} // namespace invoices
