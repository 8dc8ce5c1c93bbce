// Raw jobs for dot-matrix (text) printers: one page of character rows becomes one job with the
// printer's reset, page length and font codes, its characters in the printer's single-byte
// code page. Jobs go to a CUPS queue through `lp` (an argument list, never a shell; the queue
// `[Yazdirma] Yazici` of VELTEntegre.ini names, else the caller's) or, when
// `[Yazdirma] MetinKlasoru` names a folder, to numbered files there.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace core {

class MetinYaziciCikisi {
public:
    static constexpr int kVarsayilanKodSayfasi = 857; // IBM PC Turkish

    // `ayarDosyasi`: VELTEntegre.ini; empty: the one in the program's folder.
    explicit MetinYaziciCikisi(const QString& ayarDosyasi = {});

    // Sends one page as one job of `kopya` copies (the count the printer dialog set; lp prints
    // them, a job file is written once); false with the reason in `hata` (Turkish first, lp's
    // own words after) when `lp` cannot start, refuses the job, ends without naming the request
    // it queued, crashes or hangs, when the queue drops the job at once, when the file cannot be
    // written, or when the code page is unknown.
    bool sayfaGonder(const QString& kuyruk, const QStringList& satirlar, int sayfaBoyu, bool sikistirilmis,
                     QString* hata, int kopya = 1);

    // The bytes of one job: ESC "@", ESC "C" n, SI (condensed) or DC2, the rows without their
    // trailing blanks each ended by CR LF, then FF. Empty when the code page is unknown.
    static QByteArray isBaytlari(const QStringList& satirlar, int sayfaBoyu, bool sikistirilmis, int kodSayfasi);
    // Text in a single-byte code page; a Turkish letter the page lacks becomes its Latin twin,
    // any other character the page lacks "?". `tamam` false
    // (and an empty result) when the code page is unknown.
    static QByteArray kodla(const QString& metin, int kodSayfasi, bool* tamam = nullptr);

    int kodSayfasi() const { return kodSayfasi_; }
    QString klasor() const { return klasor_; }
    QString kuyruk() const { return kuyruk_; } // the setting's queue; empty: the caller's

private:
    bool dosyayaYaz(const QByteArray& is, QString* hata) const;
    static bool lpIleGonder(const QString& kuyruk, const QByteArray& is, int kopya, QString* hata);

    int kodSayfasi_ = kVarsayilanKodSayfasi;
    QString klasor_;
    QString kuyruk_;
};

} // namespace core
