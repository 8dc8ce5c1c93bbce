// The reminder card's record: open by ID or new for a day, save (insert or update through u_data)
// and delete, with the card's questions and messages through the dialog seam. The window only
// binds its fields to `degerler` and acts on the answers (focus, refresh, close).
#pragma once

#include <QDate>
#include <QString>

class QWidget;

namespace core {

struct HatirlatmaDegerleri {
    QDate tarih;
    QString aciklama;
    bool kullaniciyaOzel = false; // KULLANICIYAOZEL
    double borc = 0;
    double alacak = 0;
};

class HatirlatmaKarti {
public:
    enum class Kayit { Kaydedildi, AciklamaYok, Vazgecildi, Hata };

    // A new reminder for the day: ID 0, empty fields.
    void yeni(const QDate& tarih);
    // Reads the reminder; an unknown ID shows "Kart bulunamadı!" and answers false, the card
    // then stays in existing mode with empty fields. A failing read shows its error.
    bool ac(qint64 id);

    // Asks, then inserts (with the user and the user's centre) or updates (the creator kept),
    // and shows the self-closing success over `sahip`. A new reminder turns existing.
    Kayit kaydet(QWidget* sahip);
    // Asks, then deletes; true when the row went.
    bool sil(QWidget* sahip);

    bool yeniMi() const { return id_ == 0 && !mevcut_; }
    qint64 id() const { return id_; }
    QString baslik() const; // "Yeni Hatırlatma Notu" or "Hatırlatma Notu"

    HatirlatmaDegerleri degerler;

private:
    qint64 id_ = 0;
    bool mevcut_ = false;
};

} // namespace core
