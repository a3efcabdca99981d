// The words a new installation starts with.
#include <QString>
#include <QStringList>

#include "data/wordlist.h"

namespace tbx {

const QStringList& BuiltInWords() {
  // Grouped by initial as the program has always listed them; the list sorts them on loading.
  // clang-format off
  static const char16_t* const kWords[] = {
      // A
      u"a-ber", u"A-ber-glau-be", u"al-le", u"Au-to", u"Au-to-mat", u"A-lu-mi-ni-um",
      u"an-ge-ben",
      // B
      u"Ba-by", u"Bag-ger", u"Ba-na-ne", u"bas-teln", u"Be-du-i-ne", u"Be-ne-dik-ti-ner",
      u"bit-ten", u"Bla-se", u"brem-sen", u"bun-te",
      // C
      u"cam-pen", u"cle-ver", u"Cow-boy-hut", u"Com-pu-ter-maus", u"Co-cker-spa-ni-el",
      // D
      u"Da-me", u"Del-fin-flos-se", u"den-ken", u"De-zi-mal-sys-tem", u"die-nen", u"Dis-tel",
      u"Do-se", u"Do-ku-ment", u"düm-mer",
      // E
      u"E-sel", u"ei-ne", u"ein-fach", u"El-fen-bein", u"Ei-er-li-kör", u"ein-bal-sa-mie-ren",
      u"En-te", u"e-lend", u"En-gel",
      // F
      u"Fahr-rad", u"Fan-ta-sie", u"feh-len", u"Fe-ri-en-haus", u"Fle-xi-bi-li-tät",
      u"Fo-to-al-bum", u"Frei-heit", u"fra-gen", u"Frosch-laich",
      // G
      u"Ga-bel", u"Gar-ten-haus", u"Ge-burts-tag", u"gra-ben", u"gra-tu-lie-ren",
      u"Groß-bri-tan-ni-en", u"grun-zen",
      // H
      u"Hals-weh", u"He-fe-ku-chen", u"hin-ter-ein-an-der", u"Hun-de", u"hur-tig",
      u"Hus-ten-saft",
      // I
      u"I-gel", u"Ig-lu", u"im-mer", u"In-sel-strand", u"In-di-a-ner", u"In-du-strie",
      u"ins-be-son-de-re", u"In-sel-strand",
      // J
      u"Ja-pan", u"Jagd-hüt-te", u"jau-len", u"Ju-we-len-dieb", u"ju-beln", u"Jo-han-nis-bee-re",
      u"Jo-jo",
      // K
      u"kau-fen", u"Kuh-stall", u"Ka-len-der", u"Ka-no-ne", u"Ko-kos-nüs-se", u"Krab-be",
      u"krab-beln", u"Kraft-fahr-zeug-steu-er", u"Kuh-stall", u"küs-sen",
      // L
      u"la-chen", u"Las-so", u"Last-au-to", u"le-gen", u"lei-der", u"Le-go", u"Lie-der-buch",
      u"Li-no-le-um", u"Lo-ko-mo-ti-ve", u"lüf-ten", u"lus-tig",
      // M
      u"Ma-ma", u"Mar-me-la-de", u"Ma-schi-nen-scha-den", u"Mäus-lein", u"me-ckern", u"mel-den",
      u"mei-ne", u"mi-schen", u"mu-tig", u"Mut-ter-tag",
      // N
      u"na-gen", u"Na-se", u"Nach-rich-ten", u"ne-ben", u"Ni-be-lun-gen", u"nie-mals",
      u"noch-mal", u"Nu-gat-pra-li-ne",
      // O
      u"O-fen-rohr", u"of-fen", u"oh-ne", u"O-pa", u"Om-ni-bus", u"Os-ter-ha-se",
      u"O-ri-en-tie-rung",
      // P
      u"pas-sen", u"Pau-se", u"Pis-to-le", u"pin-seln", u"pol-tern", u"Pus-te-blu-me",
      u"pur-zeln",
      // Q
      u"Qua-drat", u"quä-len", u"quer-feld-ein", u"quie-ken", u"Qua-ran-tä-ne",
      u"qua-li-täts-be-wusst", u"quas-seln",
      // R
      u"ra-sen", u"re-den", u"Rie-se", u"Ro-se", u"röt-lich", u"Ra-ke-te", u"Ret-tich-sa-lat",
      u"Rha-bar-ber-ku-chen", u"ru-fen",
      // S
      u"sa-gen", u"So-fa", u"so-was", u"sa-gen-haft", u"Sa-la-mi-brot", u"Se-kun-den-zei-ger",
      u"sie-gen", u"sin-gen", u"Sucht-ge-fahr", u"su-per",
      // T
      u"Ta-fel", u"täg-lich", u"tan-ken", u"Te-le-fon", u"Tin-ten-fass", u"Ti-ger",
      u"Tor-ten-ga-bel", u"Trans-plan-ta-ti-on", u"ty-pisch",
      // U
      u"U-hu", u"U-fer-rand", u"ul-kig", u"un-gern", u"un-ser", u"un-ter", u"Un-ver-schämt-heit",
      u"un-an-ge-mel-det",
      // V
      u"Va-se", u"Vul-kan", u"ver-lau-fen", u"Ven-ti-la-tor", u"Ve-ge-ta-ri-er", u"Vor-rat",
      u"vor-sa-gen", u"Vul-kan",
      // W
      u"wa-rum", u"wes-halb", u"we-gen", u"Wes-ten", u"wich-tig", u"Wa-gen-rad",
      u"Wich-tel-kö-nig", u"wei-ter-ar-bei-ten", u"woh-nen", u"Wohn-zim-mer", u"wo-zu",
      // X
      u"Xa-ver", u"Xy-lo-fon",
      // Y
      u"Yan-kee", u"Yp-si-lon",
      // Z
      u"zag-haft", u"zäh-len", u"Zie-ge", u"Zim-mer", u"Zoo-hand-lung", u"Ze-bra-strei-fen",
      u"Zu-sam-men-ar-beit", u"Zun-ge",
  };
  // clang-format on
  static const QStringList words = [] {
    QStringList w;
    for (const char16_t* word : kWords) w.append(QString::fromUtf16(word));
    return w;
  }();
  return words;
}

}  // namespace tbx
