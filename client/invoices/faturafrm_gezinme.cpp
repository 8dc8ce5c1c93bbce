// Moving between documents in one document window: the previous or next active document of
// the kind (Ctrl+Left/Right), another document of the account ("Fatura / İrsaliyeleri"), a new
// empty document (F8), the record history, and the buttons of a new or a saved document.
#include "invoices/faturafrm.h"

#include "invoices/document_kinds.h"
#include "invoices/invoice_store.h"

#include "bind_scm.h"
#include "client_context.h"
#include "login_values.h"
#include "u_log.h"
#include "u_sec_evrak.h"
#include "u_yetki.h"

#include "db/connection.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

namespace invoices {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

} // namespace

void Tfaturafrm::kurGezinme()
{
    connect(geributon, &QPushButton::clicked, this, [this] { geributonClick(); });
    connect(ileributon, &QPushButton::clicked, this, [this] { ileributonClick(); });
    connect(SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(kullanicibutonpanel, &QPushButton::clicked, this, [this] { kullanicibutonClick(); });
    connect(iptalEylemi, &QAction::triggered, this, [this] { SpeedButton6Click(); });
}

void Tfaturafrm::adimTusu(bool ileri) { ileri ? ileributonClick() : geributonClick(); }

bool Tfaturafrm::geributonClick() { return komsuEvrak(false); }
bool Tfaturafrm::ileributonClick() { return komsuEvrak(true); }

// The nearest active document of the kind below (previous) or above (next) this one; from a
// new document the newest or the oldest. In centre mode 1 accounts of other centres are skipped.
bool Tfaturafrm::komsuEvrak(bool ileri)
{
    if (degisiklikVar() &&
        !scm_onay(ileri ? s("Faturayı kapatırsanız kaydetmediğiniz verileri kaybedersiniz. Şimdi kapatılsın mı?")
                        : s("Evrağı kapatırsanız kaydetmediğiniz verileri kaybedersiniz. Şimdi kapatılsın mı?")))
        return false;
    QPushButton* dugme = ileri ? ileributon : geributon;
    dugme->setEnabled(false);
    QString sql = s(ileri ? "SELECT MIN(f.ID) AS ID" : "SELECT MAX(f.ID) AS ID") +
                  s(" FROM fatura f,chtanim ch WHERE f.DURUM=1 AND f.CHID=ch.ID AND f.ISLEMTIPI=?");
    QVariantList p{islemTipiVer(evrakTipi)};
    if (!yeniEvrak) {
        sql += s(ileri ? " AND f.ID>?" : " AND f.ID<?");
        p << faturaId;
    }
    const core::LoginValues& giris = core::ClientContext::current()->login();
    if (giris.merkezCalismaSekli() == 1 && giris.sorumlulukMerkezi() > 0) {
        sql += s(" AND ((COALESCE(ch.SM,0)=0) OR (COALESCE(ch.SM,0)=?))");
        p << giris.sorumlulukMerkezi();
    }
    db::Dataset d;
    const bool okundu = store_->connection().query(sql, d, p);
    const qint64 id = okundu && !d.isEmpty() ? d.integer(s("ID")) : 0;
    bool yuklendi = false;
    if (!okundu)
        scm_mesaj_kritikdur(store_->connection().lastError()); // a failed read is no "last document"
    else if (id > 0)
        yuklendi = ayniTurEvrakYukle(id);
    else
        scm_mesaj2_tamam(yeniEvrak ? s("Evrak bulunamadı")
                         : ileri   ? s("Bu ileriye doğru son evrak")
                                   : s("Bu geriye doğru son evrak"),
                         ileri ? 1 : 2, this);
    dugme->setEnabled(true);
    return yuklendi;
}

bool Tfaturafrm::ayniTurEvrakYukle(qint64 id)
{
    if (!evrakAc(id, kaydedinceKapat, 0))
        return false;
    dugmeleriAyarla();
    return true;
}

bool Tfaturafrm::baskaEvrakAc(qint64 id)
{
    db::Dataset d;
    if (!store_->connection().query(s("SELECT ISLEMTIPI,CHISLEMID FROM fatura WHERE ID=?"), d, {id}) || d.isEmpty())
        return false;
    const QString kod = kayitliEvrakTipi(store_->connection(), int(d.integer(s("ISLEMTIPI"))), d.integer(s("CHISLEMID")));
    // The view right of the opened document's own kind, before anything is asked.
    if (!core::yetki_harizleme(kod))
        return false;
    // The document in the window is replaced: its unsaved changes would go unasked.
    if (degisiklikVar() && !scm_onay(s("Kaydedilmemiş bilgileriniz kaybolacak. Devam edilsin mi?")))
        return false;
    if (!panelfaturaorta->isHidden() && kod != evrakTipi &&
        !scm_onay(s("Üzerinde çalıştığınız türden farklı bir fatura tipi açılacak. Devam edilsin mi?")))
        return false;
    return ayniTurEvrakYukle(id);
}

bool Tfaturafrm::SpeedButton2Click()
{
    if (cariId <= 0)
        return false;
    const qint64 id = sec_faturacari(cariId);
    return id > 0 && baskaEvrakAc(id);
}

bool Tfaturafrm::duzelt_silClick()
{
    if (degisiklikVar() && !scm_onay(s("Kaydedilmemiş bilgileriniz kaybolacak. Devam edilsin mi?")))
        return false;
    bosEvrak(evrakTipi);
    return true;
}

void Tfaturafrm::bosEvrak(const QString& kod)
{
    yeniEvrakAc(kod, kaydedinceKapat, evrakTarihi);
    if (depoId == 0) {
        dedit1->clear();
        dedit2->clear();
    }
    dugmeleriAyarla();
}

void Tfaturafrm::kullanicibutonClick()
{
    db::Dataset d;
    store_->connection().query(s("SELECT KKULLANICI,KTARIHSAAT FROM fatura WHERE ID=?"), d, {faturaId});
    d.first();
    const QString zaman = d.isEmpty() || d.isNull(s("KTARIHSAAT"))
                              ? QString()
                              : d.dateTime(s("KTARIHSAAT")).toString(s("dd.MM.yyyy hh:mm:ss"));
    core::log_goster(d.isEmpty() ? QString() : d.text(s("KKULLANICI")), zaman, 151, faturaId);
}

void Tfaturafrm::dugmeleriAyarla()
{
    yeniGorunum(yeniEvrak);
    if (yeniEvrak) {
        harOzelKod.clear();
        harOzelKodGoster(); // the special-code panel narrowed, its label empty
    }
}

} // namespace invoices
