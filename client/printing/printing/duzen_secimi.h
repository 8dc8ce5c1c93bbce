// The choice of a layout: the group of a `fatura` document from its ISLEMTIPI, the group's
// default (a 0-based box position stored on the first layout record), the record of that
// default and the record of a position chosen in the layout box.
#pragma once

class QString;

namespace printing {

class DuzenTablosu;

class DuzenSecimi {
public:
    explicit DuzenSecimi(DuzenTablosu& duzen) : duzen_(duzen) {}

    // Sales waybills (6) go with the other waybills (8, 9) on every document entry, so a bulk
    // print of a waybill takes the waybill layout too.
    static int evrakGrubu(int islemTipi);
    static QString varsayilanKolonu(int grup); // empty for groups without one

    // The default position of the group, read on the first record: groups 1-6 for the document
    // entries, 1-5 for the slip and list entries; any other group gives 0.
    int varsayilan(int grup, bool belgeGirisi);
    // Makes the layout of INDEX konum + 1 current; without one the first record stays.
    void varsayilaniBul(int konum);
    // The layout box's click: the first record, then `konum` moves (none for 0 or no choice).
    void kutuTiklandi(int konum);

private:
    DuzenTablosu& duzen_;
};

} // namespace printing
