// The file's folder and name become a SQLite connection text; a name that does not end in
// .sqlite is kept whole, so no other file of the folder is opened in its place.
#include "invoices/duzen_dosyasi.h"

#include "db_error.h"
#include "query.h"

#include "db/connection.h"
#include "db/connection_text.h"

#include <QFileInfo>

namespace invoices {

DuzenDosyasi::DuzenDosyasi() = default;

DuzenDosyasi::~DuzenDosyasi()
{
    kayitlar_.reset();
    baglanti_.reset();
}

bool DuzenDosyasi::ac(const QString& dosya, QString* hata)
{
    kayitlar_.reset();
    baglanti_ = std::make_unique<db::Connection>();
    const QFileInfo bilgi(dosya);
    const QString ad = bilgi.suffix().compare(QLatin1String("sqlite"), Qt::CaseInsensitive) == 0
                           ? bilgi.completeBaseName()
                           : bilgi.fileName();
    db::ConnectionText metin;
    metin.setValue(QStringLiteral("Provider"), QStringLiteral("QSQLITE"));
    metin.setValue(QStringLiteral("Data Source"), QStringLiteral("sqlite:") + bilgi.absolutePath());
    metin.setValue(QStringLiteral("Initial Catalog"), ad);
    if (!baglanti_->open(metin.toString())) {
        if (hata)
            *hata = baglanti_->lastError();
        baglanti_.reset();
        return false;
    }
    auto q = std::make_unique<core::Query>(*baglanti_);
    q->setSql(QStringLiteral("select * from faturatanim"));
    try {
        q->open();
    } catch (const core::DbError& e) {
        if (hata)
            *hata = e.message();
        q.reset();
        baglanti_.reset();
        return false;
    }
    kayitlar_ = std::move(q);
    return true;
}

} // namespace invoices
