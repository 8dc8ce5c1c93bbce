// The print layouts `faturatanim`: one reader over the layout dataset the data module opened
// at login (the local table when it is open, else the SQL table) or over a caller's dataset,
// shared by the print forms and the layout designer. Reads of the current record never fail:
// a missing column, a NULL or an empty value gives the caller's default.
#pragma once

#include <QString>
#include <QVector>

namespace db { class Dataset; }

namespace core {

class Tdata;

class LayoutTable {
public:
    explicit LayoutTable(Tdata& data);           // the layout dataset open at the time of the call
    explicit LayoutTable(db::Dataset& kayitlar); // a layout dataset of the caller's

    db::Dataset& kayitlar() const { return *kayitlar_; }

    // Moves to the record whose INDEX is `index` (the column the dialect spells as a keyword in
    // SQL, a plain field name here); false and the cursor unmoved when none is.
    bool kayitBul(int index);

    // Fields of the current record.
    bool alanVarmi(const QString& alan) const;
    bool boolAlan(const QString& alan, bool varsayilan = false) const;
    int intAlan(const QString& alan, int varsayilan = 0) const;
    double doubleAlan(const QString& alan, double varsayilan = 0) const;
    QString metinAlan(const QString& alan, const QString& varsayilan = {}) const;

    // The attribute columns M1..M7: twelve integers, each followed by ",". A missing or
    // non-numeric field reads 0; fields after the twelfth are ignored.
    static constexpr int kNitelikSayisi = 12;
    static QVector<int> nitelikleriYukle(const QString& metin);
    static QString nitelikleriYaz(const QVector<int>& degerler);

private:
    bool bos(const QString& alan) const; // missing column, no current record, NULL or empty text
    db::Dataset* kayitlar_;
};

} // namespace core
