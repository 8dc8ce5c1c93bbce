// The map points: one map point line read into a point, the library-wide point table that
// windows in modes 0 to 2 show, and the point update lines that move its points.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace gps {

struct HaritaNoktasi {
    double x = 0;          // longitude (field 1)
    double y = 0;          // latitude (field 2)
    int katman = 0;        // layer number (field 3)
    int sembol = 0;        // symbol number (field 4)
    int id = 0;            // point ID (field 5), key of updates
    bool arac = false;     // vehicle: field 6 is "1"
    QString isim;          // field 7: name, marker title
    QString bilgi2;        // field 8: description
    QString bilgi3;        // field 9
    QString bilgi4;        // field 10
    QDateTime sonGuncelleme; // null after loading
};

// One map point line; none with the reason in *hata when a coordinate or number does not read.
std::optional<HaritaNoktasi> noktaSatiriOku(const QString& satir, QString* hata);
// A whole list of lines, all or nothing; the reason names the 1-based line that failed.
std::optional<std::vector<HaritaNoktasi>> noktaSatirlariOku(const QStringList& satirlar, QString* hata);

// Point update line: longitude, latitude, point ID, new fields 8, 9 and 10.
struct NoktaGuncellemesi {
    double x = 0;
    double y = 0;
    int id = 0;
    QString bilgi2, bilgi3, bilgi4;
};
std::optional<NoktaGuncellemesi> guncellemeSatiriOku(const QString& satir, QString* hata);

class NoktaTablosu {
public:
    const std::vector<HaritaNoktasi>& noktalar() const { return noktalar_; }
    int sayi() const { return int(noktalar_.size()); }
    const HaritaNoktasi& nokta(int indeks) const { return noktalar_.at(std::size_t(indeks)); }
    bool gecerli(int indeks) const { return indeks >= 0 && indeks < sayi(); }

    void yukle(std::vector<HaritaNoktasi> noktalar);
    // Replaces the table with the lines; a list with a broken line changes nothing (false).
    bool nokta_listeYukle(const QStringList& satirlar, QString* hata);
    // Applies the update lines; gives the changed indexes once each, in the order first changed.
    // Lines that do not read or name no point are skipped; *hatalar gets the unreadable ones.
    QList<int> nokta_listeGuncelle(const QStringList& satirlar, QStringList* hatalar = nullptr);
    // One update line: the changed index, or -1 (unknown ID or a line that does not read).
    int nokta_guncelle(const QString& satir, QString* hata = nullptr);
    // Index of the first point with that ID, or -1.
    int nokta_bul(int id) const;

private:
    bool uygula(const NoktaGuncellemesi& g, int* indeks);
    std::vector<HaritaNoktasi> noktalar_;
};

} // namespace gps
