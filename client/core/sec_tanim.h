// A picker definition as the client's picker operations write it (settings, the SQL block, the
// column block, the empty colouring block, the end line, always in that order), and its run
// through VELT_SCM's grid picker. Every operation of u_sec builds one and runs it once.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace core {

// The settings that most pickers write, in this order: "BASLIK=" (none when the title is empty),
// "ARAMA=", "SONUC=ID", "ARAMAALAN=", "FORMENI=", "GRIDFONT=8", then for a multiple choice
// "COKLUSECIM=Evet" and its preselection line, then "METINACIKLAMA=".
struct ListeAyarlari {
    QString baslik, arama, aramaAlan;
    int formEni = 0;
    QString metinAciklama;
    QString cokluSatiri{}; // "COKLUSECIMDEF=<ids>" or "COKLUSECIMSTR="; empty for a single choice
};
// The preselection line of a multiple choice: the IDs joined by "|".
inline QString cokluOnSecim(const QString& idler) { return QStringLiteral("COKLUSECIMDEF=") + idler; }

class SecTanim {
public:
    SecTanim& listeAyarlari(const ListeAyarlari& a);
    SecTanim& ayar(const QString& satir);            // a KEY=VALUE line
    SecTanim& ayar(const QStringList& satirlar);
    SecTanim& sql(const QString& satir);             // one SQL line, as the reader takes it
    SecTanim& sql(const QStringList& satirlar);
    SecTanim& kolon(const QString& satir);           // FIELD,WIDTH,CAPTION,STYLE,COLOUR[,FORMAT]
    SecTanim& kolon(const QStringList& satirlar);
    // A value bound to the next '?' of the SQL lines (both pickers bind them).
    SecTanim& bagla(const QVariant& deger);

    // The definition's lines; SQL and column lines carry the block-line prefix "\t@".
    QStringList satirlar() const;
    const QStringList& ayarSatirlari() const { return ayarlar_; }
    const QStringList& sqlSatirlari() const { return sql_; }
    const QStringList& kolonSatirlari() const { return kolonlar_; }
    QString sqlMetni() const { return sql_.join(u'\n'); } // the one statement the lines form
    const QVariantList& baglananlar() const { return baglananlar_; }

private:
    QStringList ayarlar_, sql_, kolonlar_;
    QVariantList baglananlar_;
};

// Runs the definition through VELT_SCM: scm_ayar_sec with the initial text and auto-pick flag,
// then scm_sec; the result value when a row was chosen, none otherwise.
std::optional<QString> secimCalistir(const SecTanim& tanim, const QString& ilkMetin, bool otomatik);
// The same with scm_ayar_sec2 and the initial key written in decimal.
std::optional<QString> secimCalistir(const SecTanim& tanim, const QString& ilkMetin, bool otomatik,
                                     qint64 ilkAnahtar);

// What the client's own picker Tsecfrm hands back: the result value and the result text.
struct IstemciSecimi {
    QString deger, metin;
};
// Runs the definition through the client's own picker (no auto-pick, the initial text given):
// its value and text when a row or a typed value was accepted, none otherwise. A statement that
// fails shows the database's message and counts as not chosen.
std::optional<IstemciSecimi> istemciSecimi(const SecTanim& tanim, const QString& ilkMetin = {});

// A result value read as an ID: 0 when nothing was chosen; a decimal text such as "-1.00" (the
// constant row of a UNION) reads as its whole number.
qint64 secimId(const std::optional<QString>& sonuc);

} // namespace core
