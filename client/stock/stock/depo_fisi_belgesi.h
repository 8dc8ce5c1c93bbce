// What the warehouse and the production slip share as documents of the core's base: the
// depolararasihareket header keyed by FISNO, its stokhareket rows and barkodhareketdetay
// history owned by DFISNO, "Fiş Bulunamadı!" when the stored header is gone, and the slip read
// through its store into the slip the document holds. `Fis` is the slip, `Store` its store
// (`bool yukle(qint64, Fis&)`, `hata()`). The slip's fields are the truth; FISNO its number.
#pragma once

#include "document_writer.h"

namespace db { class Connection; }

namespace stock {

template <class Fis, class Store>
class DepoFisiBelgesi : public core::DocumentWriter {
public:
    // Keeps the references only (a window passes members not yet made).
    DepoFisiBelgesi(db::Connection& baglanti, Store& store, Fis& fis)
        : DocumentWriter(baglanti, QStringLiteral("depolararasihareket"), QStringLiteral("FISNO")), store_(store), fis_(fis)
    {
        sahipTabloEkle(QStringLiteral("stokhareket"), QStringLiteral("DFISNO"));
        sahipTabloEkle(QStringLiteral("barkodhareketdetay"), QStringLiteral("DFISNO"));
        setBulunamadiMetni(QStringLiteral("Fiş Bulunamadı!"));
    }

    Fis& fis() { return fis_; }
    // The slip of that number as the store reads it; the document keeps its own on failure.
    bool yukle(qint64 fisNo) override
    {
        Fis okunan;
        if (!store_.yukle(fisNo, okunan)) {
            setHata(store_.hata());
            return false;
        }
        temizle();
        fis_ = okunan;
        setId(fisNo);
        yuklendi();
        return true;
    }

protected:
    void anahtarEsle() override { setId(fis_.fisNo); }
    virtual void yuklendi() {} // after a load: what the document mirrors of the slip

    Store& store_;
    Fis& fis_;
};

} // namespace stock
