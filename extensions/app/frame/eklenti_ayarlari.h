// The settings an application extension keeps from its host: window, connection, login texts
// and the host callbacks, with the two generations' ways of taking them.
#pragma once

#include "app/app_extension.h"

#include <QString>

#include <optional>

namespace appframe {

// Generation 1 keeps what its setters get pending until calistirBaslangici() (the first step of
// VELT_APPEXT_Calistir) copies it into the working values; generation 2 writes the working
// values at once. The callbacks read the working values; a missing one does nothing, and the
// rights function answers "X" when it is missing or throws.
class EklentiAyarlari {
public:
    enum class Nesil { Bir, Iki };
    explicit EklentiAyarlari(Nesil nesil) : nesil_(nesil) {}

    // Setters. `hemen` writes the rights function into the working value too, for the one
    // generation-1 plug-in that needs it before its first run.
    void ayarHandle(QWidget* pencere);
    void ayarConn(db::Connection* baglanti);
    void ayarFirmaIsim(const char* metin);
    void ayarKullanici(const char* metin);
    void ayarParola(const char* metin);
    void ayarCalismaYili(const char* metin);
    void ayarFormEkle(VELT_APPEXT_FormMethod m);
    void ayarFormKaldir(VELT_APPEXT_FormMethod m);
    void ayarFormGetir(VELT_APPEXT_ListMethod m);
    void ayarModulYetki(VELT_APPEXT_RightsMethod m, bool hemen = false);
    void ayarIslemAc(VELT_APPEXT_RecordMethod m);
    // Stored only (generation 2).
    void ayarModulCalistirFonk(VELT_APPEXT_HostFunction f) { modulCalistirFonk_ = f; }
    void ayarModulYetkiVerFonk(VELT_APPEXT_HostFunction f) { modulYetkiVerFonk_ = f; }
    void ayarModulYetkiVerBaskaKullaniciFonk(VELT_APPEXT_HostFunction f) { baskaKullaniciFonk_ = f; }
    void ayarSMCalismaSekli(int v) { smCalismaSekli_ = v; }
    void ayarSM(int v) { sm_ = v; }
    void ayarSMListe(const char* metin);

    // Generation 1: the pending values become the working values.
    void calistirBaslangici();

    // Working values.
    Nesil nesil() const { return nesil_; }
    QWidget* pencere() const { return gecerli_.pencere; }
    QWidget* oncekiPencere() const { return oncekiPencere_; } // before the last ayarHandle
    db::Connection* baglanti() const { return gecerli_.baglanti; }
    const QString& firmaIsim() const { return gecerli_.firmaIsim; }
    const QString& kullanici() const { return gecerli_.kullanici; }
    const QString& parola() const { return gecerli_.parola; }
    const QString& calismaYili() const { return gecerli_.calismaYili; }
    int smCalismaSekli() const { return smCalismaSekli_; }
    int sm() const { return sm_; }
    const QString& smListe() const { return smListe_; }
    VELT_APPEXT_HostFunction modulCalistirFonk() const { return modulCalistirFonk_; }

    // The host callbacks over the working values.
    void formEkle(QWidget* form) const;
    void formKaldir(QWidget* form) const;
    void formGetir() const;
    QString modulYetki(const QString& modul, const QString& anahtar) const;
    // The same call told apart from its failure: no value when the host's function throws or
    // answers nothing; "X" when no function was given.
    std::optional<QString> modulYetkiCagrisi(const QString& modul, const QString& anahtar) const;
    void islemAc(int tur, const QString& anahtar, void (*yenile)(void*), void* yenileNesnesi) const;

private:
    struct Degerler {
        QWidget* pencere = nullptr;
        db::Connection* baglanti = nullptr;
        QString firmaIsim, kullanici, parola, calismaYili;
        VELT_APPEXT_FormMethod formEkle{nullptr, nullptr}, formKaldir{nullptr, nullptr};
        VELT_APPEXT_ListMethod formGetir{nullptr, nullptr};
        VELT_APPEXT_RightsMethod modulYetki{nullptr, nullptr};
        VELT_APPEXT_RecordMethod islemAc{nullptr, nullptr};
    };
    // Where a setter writes: the pending values (generation 1) or the working ones.
    Degerler& hedef() { return nesil_ == Nesil::Bir ? bekleyen_ : gecerli_; }

    Nesil nesil_;
    Degerler bekleyen_, gecerli_;
    QWidget* oncekiPencere_ = nullptr;
    VELT_APPEXT_HostFunction modulCalistirFonk_ = nullptr, modulYetkiVerFonk_ = nullptr, baskaKullaniciFonk_ = nullptr;
    int smCalismaSekli_ = 0, sm_ = 0;
    QString smListe_;
};

} // namespace appframe
