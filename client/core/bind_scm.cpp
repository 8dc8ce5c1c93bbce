// Wrappers of VELT_SCM: arguments to UTF-8 and day counts, returned texts copied at once, and the
// overlay switch set before the message boxes, the calculator and the grid picker.
#include "bind_scm.h"

#include "bind_scm_table.h"
#include "bind_text.h"

using namespace core::bind;

namespace {
// Passes each call through the one export table to the dialogs library, converting the arguments
// on the way in and the result on the way out. A selection with a text or a range as its result
// takes two steps: one call opens the dialog and answers whether something was chosen, then the
// matching scm_ver_ wrapper fetches it. No result is kept on this side, so fetch it before the
// next dialog of the same kind is opened.
ScmExports& scm() { return scmExports(); }
} // namespace

void scm_handle(QWidget* window) { scm().handle(window); }
void scm_ayar_adoconn(db::Connection* connection) { scm().ayar_adoconn(connection); }
void scm_ayar_dllparametre() { scm().ayar_dllparametre(); }
QString scm_ver_surum() { return copied(scm().ver_surum()); }

void scm_mesaj_tamam(const QString& text)
{
    scm().ayar_transparanformgoster(false);
    // The byte array made by in() lives until the end of this statement, so the text is valid for
    // the length of the call and no longer.
    scm().mesaj_tamam(in(text));
}

void scm_mesaj_kritikdur(const QString& text)
{
    // On here, while scm_mesaj_tamam turns it off: each box sets its own value before it opens.
    scm().ayar_transparanformgoster(true);
    scm().mesaj_kritikdur(in(text));
}

void scm_mesaj2_tamam(const QString& text, int seconds, QWidget* owner) { scm().mesaj2_tamam(in(text), seconds, owner); }
void scm_mesaj2_kritikdur(const QString& text, int seconds, QWidget* owner)
{
    scm().mesaj2_kritikdur(in(text), seconds, owner);
}
// Only an answer of exactly 1 is consent; any other value, negative ones included, counts as a
// refusal.
bool scm_onay(const QString& text) { return scm().onay(in(text)) == 1; }
bool scm_listeonay(const QString& text, const QStringList& lines) { return scm().listeonay(in(text), &lines) == 1; }

int scm_evethayirsecim(const QString& caption, int preset) { return scm().evethayirsecim(in(caption), preset); }
QDate scm_tarihsecim(const QString& caption, const QDate& preset)
{
    // 0.0 stands for "no date" in both directions: a null preset goes out as 0.0 and an answer of
    // 0.0 comes back as a null QDate. 1 January 1900 travels as 2.0.
    return dateOf(scm().tarihsecim(in(caption), dayCount(preset)));
}
bool scm_tariharaliksecim(const QString& caption, const QDate& first, const QDate& last)
{
    // Answers only whether a range was chosen; its two ends are read with the two
    // scm_ver_tariharalik_ wrappers.
    return scm().tariharaliksecim(in(caption), dayCount(first), dayCount(last)) != 0;
}
QDate scm_ver_tariharalik_ilktarih() { return dateOf(scm().ver_tariharalik_ilktarih()); }
QDate scm_ver_tariharalik_sontarih() { return dateOf(scm().ver_tariharalik_sontarih()); }
double scm_sayisecim(const QString& caption, int option, double preset)
{
    // The number is handed on untouched, so the caller must test for the -1 of a cancel before
    // using it as a value.
    return scm().sayisecim(in(caption), option, preset);
}
bool scm_metinsecim(const QString& caption, const QString& preset)
{
    return scm().metinsecim(in(caption), in(preset)) != 0;
}
QString scm_ver_metinsecim_sonuc() { return copied(scm().ver_metinsecim_sonuc()); }
int scm_teklisecim(const QStringList& items, int preselected) { return scm().teklisecim(&items, preselected); }
QString scm_coklusecim(const QStringList& items, const QString& presetFlags)
{
    return copied(scm().coklusecim(&items, in(presetFlags)));
}

double scm_hesapmakinesi(int option, double start)
{
    scm().ayar_transparanformgoster(true);
    return scm().hesapmakinesi(option, start);
}

double scm_nakitgiris_ac(const QStringList& presetCounts) { return scm().nakitgiris_ac(&presetCounts); }
// The unique_ptr takes ownership of the returned list and deletes it; a null answer gives an empty
// pointer.
std::unique_ptr<QStringList> scm_ver_nakitgirissonuc() { return std::unique_ptr<QStringList>(scm().ver_nakitgirissonuc()); }

void scm_bekleme_goster() { scm().bekleme_goster(); }
void scm_bekleme_goster2(const QString& text) { scm().bekleme_goster2(in(text)); }
void scm_bekleme_kapat() { scm().bekleme_kapat(); }

void scm_ayar_sec(const QString& presetValue, const QString& presetText, const QString& firstText, bool automatic)
{
    scm().ayar_sec(in(presetValue), in(presetText), in(firstText), flagByte(automatic));
}

void scm_ayar_sec2(const QString& presetValue, const QString& presetText, const QString& firstText,
                   const QString& firstKey, bool automatic)
{
    scm().ayar_sec2(in(presetValue), in(presetText), in(firstText), in(firstKey), flagByte(automatic));
}

void scm_ayar_sec_baglananlar(const QVariantList& values) { scm().ayar_sec_baglananlar(&values); }

bool scm_sec(const QStringList& definition)
{
    scm().ayar_transparanformgoster(false);
    // The outcome is not taken from this call but asked for separately on the next line, so the
    // two must stay together and in this order.
    scm().sec(&definition);
    return scm().ver_sec_islemsonu() != 0;
}

QString scm_ver_sec_sonuc() { return copied(scm().ver_sec_sonuc()); }

void scm_parametre2_hazirla(const QString& name, const QString& caption, bool grouping)
{
    scm().parametre2_hazirla(in(name), in(caption), flagByte(grouping));
}

void scm_parametre2_paramlist_ekle(const QString& name, const QString& caption, const QString& type,
                                   const QString& help, int group, const QStringList& options, bool active,
                                   const QString& displayText, const QString& value)
{
    // The export takes its arguments in another order than the wrapper: value and display text
    // move forward, help goes last. Five of them are plain texts, so a swapped pair would still
    // compile.
    scm().parametre2_paramlist_ekle(in(name), in(caption), in(type), in(value), in(displayText), flagByte(active),
                                    &options, group, in(help));
}

void scm_parametre2_grupisimlist_ekle(const QString& group) { scm().parametre2_grupisimlist_ekle(in(group)); }
bool scm_parametre2_sec() { return scm().parametre2_sec() != 0; }
QString scm_parametre2_ver_degersql(const QString& name) { return copied(scm().parametre2_ver_degersql(in(name))); }
bool scm_parametre2_ver_degerbool(const QString& condition) { return scm().parametre2_ver_degerbool(in(condition)) != 0; }
