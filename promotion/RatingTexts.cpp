/*
 * Holds the translated texts of the rating prompt and the star popup, and writes texts into
 * labels. Two constant tables are searched by language, one for each kind of popup, while Hindi,
 * Arabic and Persian prompt texts stand apart and have accessors of their own. A caller first
 * looks up a set, checks the pointer for null, and then passes label and text pairs to writeTexts,
 * which hands each pair to writeText. The file keeps no changing state, so lookups can come in any
 * order and return the same set for the same language.
 */
#include "promotion/RatingTexts.hpp"

#include <string>

#include "engine/ui/Text.hpp"

namespace rating {
namespace {

using L = engine::SystemLanguage;

// One row of the prompt table: the language is the search key and the texts are what promptTexts
// hands out. Rows are filled by position, so the ten strings have to follow the field order given
// below; two swapped strings would still compile and simply show up on the wrong labels.
struct PromptEntry {
  L language;
  // Held by value inside the row, so a pointer to it stays valid as long as the table does, which
  // is the whole run of the program.
  PromptTexts texts;
};

// Field order: textPictureTop, rateIt, textFinalPictureTitle, yesButton, noButton,
// textNoFeedback, cancelButton, rateItBubble, alreadyDoneText, rateItAskAgainTitle.
constexpr PromptEntry kPrompt[] = {
    {L::English,
     {"DO YOU LIKE THIS APP?", "RATE ME", "RATE IT NOW!", "RATE US", "LEAVE FEEDBACK", "Your feedback (optional):",
      "Cancel", "I love stars!\nHelp me and rate the app!\nThank you!", "ALREADY DONE", "PLEASE, PLEASE, PLEASE!"}},
    {L::German,
     {"GEFÄLLT DIR DIESE APP?", "BEWERTE MICH", "JETZT BEWERTEN!", "BEWERTE UNS", "FEEDBACK GEBEN",
      "Dein Feedback (freiwillig):", "Abbrechen", "Ich liebe Sterne!\nHilf mir und bewerte die App!\nDanke!",
      "SCHON ERLEDIGT", "BITTE, BITTE, BITTE!"}},
    {L::Italian,
     {"TI PIACE QUESTA APP?", "VOTAMI", "VOTALA ORA!", "VOTACI", "LASCIA UN COMMENTO", "Il tuo commento (facoltativo):",
      "Annulla", "Adoro le stelle!\nAiutami e vota l'app!\nGrazie!", "GIÀ FATTO", "PER FAVORE, PER FAVORE!"}},
    {L::Spanish,
     {"¿TE GUSTA ESTA APP?", "VALÓRAME", "¡VALÓRALA AHORA!", "VALÓRANOS", "DEJA TU OPINIÓN", "Tu opinión (opcional):",
      "Cancelar", "¡Me encantan las estrellas!\n¡Ayúdame y valora la app!\n¡Gracias!", "YA LO HICE",
      "¡POR FAVOR, POR FAVOR!"}},
    {L::French,
     {"TU AIMES CETTE APPLI ?", "NOTE-MOI", "NOTE-LA MAINTENANT !", "NOTE-NOUS", "DONNER TON AVIS",
      "Ton avis (facultatif) :", "Annuler", "J'adore les étoiles !\nAide-moi et note l'appli !\nMerci !", "DÉJÀ FAIT",
      "S'IL TE PLAÎT, S'IL TE PLAÎT !"}},
    {L::Russian,
     {"ТЕБЕ НРАВИТСЯ ЭТО ПРИЛОЖЕНИЕ?", "ОЦЕНИ МЕНЯ", "ОЦЕНИ СЕЙЧАС!", "ОЦЕНИ НАС", "ОСТАВИТЬ ОТЗЫВ",
      "Твой отзыв (по желанию):", "Отмена", "Я люблю звёзды!\nПомоги мне и оцени приложение!\nСпасибо!", "УЖЕ СДЕЛАНО",
      ""}},
    {L::Vietnamese,
     {"BẠN CÓ THÍCH ỨNG DỤNG NÀY KHÔNG?", "ĐÁNH GIÁ TÔI", "ĐÁNH GIÁ NGAY!", "ĐÁNH GIÁ CHÚNG TÔI", "GỬI Ý KIẾN",
      "Ý kiến của bạn (không bắt buộc):", "Hủy", "Tôi yêu những ngôi sao!\nHãy giúp tôi đánh giá ứng dụng!\nCảm ơn bạn!",
      "ĐÃ ĐÁNH GIÁ", ""}},
    {L::Turkish,
     {"BU UYGULAMAYI SEVDİN Mİ?", "BENİ DEĞERLENDİR", "ŞİMDİ DEĞERLENDİR!", "BİZİ DEĞERLENDİR", "GÖRÜŞ BİLDİR",
      "Görüşün (isteğe bağlı):", "İptal", "Yıldızları seviyorum!\nBana yardım et, uygulamayı değerlendir!\nTeşekkürler!",
      "ZATEN YAPTIM", ""}},
    {L::Thai,
     {"คุณชอบแอปนี้ไหม?", "ให้คะแนนฉัน", "ให้คะแนนเลย!", "ให้คะแนนเรา", "แสดงความคิดเห็น", "ความคิดเห็นของคุณ (ไม่บังคับ):",
      "ยกเลิก", "ฉันรักดวงดาว!\nช่วยฉันให้คะแนนแอปนะ!\nขอบคุณ!", "ให้คะแนนแล้ว", ""}},
    {L::Swedish,
     {"GILLAR DU DEN HÄR APPEN?", "BETYGSÄTT MIG", "BETYGSÄTT NU!", "BETYGSÄTT OSS", "LÄMNA ÅSIKT",
      "Din åsikt (frivilligt):", "Avbryt", "Jag älskar stjärnor!\nHjälp mig och betygsätt appen!\nTack!", "REDAN GJORT",
      ""}},
    {L::Romanian,
     {"ÎȚI PLACE ACEASTĂ APLICAȚIE?", "NOTEAZĂ-MĂ", "NOTEAZ-O ACUM!", "NOTEAZĂ-NE", "LASĂ O PĂRERE",
      "Părerea ta (opțional):", "Anulează", "Iubesc stelele!\nAjută-mă și notează aplicația!\nMulțumesc!", "DEJA FĂCUT",
      ""}},
    {L::Portuguese,
     {"VOCÊ GOSTA DESTE APP?", "AVALIE-ME", "AVALIE AGORA!", "AVALIE-NOS", "DEIXE SUA OPINIÃO",
      "Sua opinião (opcional):", "Cancelar", "Eu adoro estrelas!\nMe ajude e avalie o app!\nObrigado!", "JÁ FIZ",
      "POR FAVOR, POR FAVOR!"}},
    {L::Polish,
     {"PODOBA CI SIĘ TA APLIKACJA?", "OCEŃ MNIE", "OCEŃ TERAZ!", "OCEŃ NAS", "ZOSTAW OPINIĘ",
      "Twoja opinia (opcjonalnie):", "Anuluj", "Kocham gwiazdki!\nPomóż mi i oceń aplikację!\nDziękuję!", "JUŻ ZROBIONE",
      ""}},
    {L::Japanese,
     {"このアプリは好きですか？", "評価してね", "今すぐ評価！", "評価する", "ご意見を送る", "ご意見（任意）：", "キャンセル",
      "星が大好き！\nアプリを評価してね！\nありがとう！", "評価済み", ""}},
    {L::Indonesian,
     {"KAMU SUKA APLIKASI INI?", "BERI AKU NILAI", "NILAI SEKARANG!", "NILAI KAMI", "BERI MASUKAN",
      "Masukanmu (opsional):", "Batal", "Aku suka bintang!\nBantu aku dan nilai aplikasinya!\nTerima kasih!",
      "SUDAH DINILAI", ""}},
    {L::Hungarian,
     {"TETSZIK EZ AZ ALKALMAZÁS?", "ÉRTÉKELJ!", "ÉRTÉKELD MOST!", "ÉRTÉKELJ MINKET", "VÉLEMÉNY KÜLDÉSE",
      "A véleményed (nem kötelező):", "Mégse", "Imádom a csillagokat!\nSegíts, és értékeld az alkalmazást!\nKöszönöm!",
      "MÁR MEGTETTEM", ""}},
    {L::Finnish,
     {"PIDÄTKÖ TÄSTÄ SOVELLUKSESTA?", "ARVIOI MINUT", "ARVIOI NYT!", "ARVIOI MEIDÄT", "ANNA PALAUTETTA",
      "Palautteesi (vapaaehtoinen):", "Peruuta", "Rakastan tähtiä!\nAuta minua ja arvioi sovellus!\nKiitos!",
      "JO TEHTY", ""}},
    {L::ChineseTraditional,
     {"你喜歡這個應用程式嗎？", "給我評分", "立即評分！", "為我們評分", "留下意見", "你的意見（選填）：", "取消",
      "我愛星星！\n幫幫我，為應用程式評分吧！\n謝謝你！", "已經評過了", ""}},
    {L::ChineseSimplified,
     {"你喜欢这个应用吗？", "给我评分", "立即评分！", "为我们评分", "留下意见", "你的意见（选填）：", "取消",
      "我爱星星！\n帮帮我，为应用评分吧！\n谢谢你！", "已经评过了", ""}},
};

// Ten strings in the same field order as a prompt row, but without a language key. The search in
// promptTexts therefore cannot find this set; it is reached through hindiPromptTexts, and the
// caller has to decide when Hindi applies.
constexpr PromptTexts kHindi{"क्या आपको यह ऐप पसंद है?", "मुझे रेट करें", "अभी रेट करें!", "हमें रेट करें",
                             "राय दें", "आपकी राय (वैकल्पिक):", "रद्द करें",
                             "मुझे सितारे पसंद हैं!\nमेरी मदद करें और ऐप को रेट करें!\nधन्यवाद!", "पहले ही कर दिया", ""};

// Thirteen strings by position, in a different order from the prompt rows. The short "rate me"
// text fills places 2 to 4 and again 11, the cancel text is ninth and the bubble text tenth. The
// last two places are also turned round: the "please" title comes before the "already done" text,
// whereas a prompt row has "already done" first. A prompt row can therefore not be copied here as
// it stands. The inner braces belong to the type's nested layout and have to stay.
constexpr RightToLeftTexts kArabic{{"هل يعجبك هذا التطبيق؟", "قيّمني", "قيّمني", "قيّمني", "قيّمه الآن!",
                                    "قيّمنا", "اترك رأيك", "رأيك (اختياري):", "إلغاء",
                                    "أحب النجوم!\nساعدني وقيّم التطبيق!\nشكرًا لك!", "قيّمني", "من فضلك، من فضلك!",
                                    "تم بالفعل"}};
// Keeps the same thirteen places as kArabic, so code that reads one set by position or field can
// read the other in the same way. A change to the order has to be made in both sets together.
constexpr RightToLeftTexts kPersian{{"این برنامه را دوست داری؟", "به من امتیاز بده", "به من امتیاز بده",
                                     "به من امتیاز بده", "همین حالا امتیاز بده!", "به ما امتیاز بده", "نظر بده",
                                     "نظر تو (اختیاری):", "لغو", "من ستاره‌ها را دوست دارم!\nکمکم کن و به برنامه امتیاز بده!\nممنونم!",
                                     "به من امتیاز بده", "لطفاً، لطفاً، لطفاً!", "قبلاً انجام شد"}};

// One row of the star popup table, with nine strings: the heading, the hint to use the stars, five
// answers and two button texts. The answers run from one star to five, so for German text1
// promises improvement and text5 is the happiest thanks. Putting them in another order would
// answer a poor rating with the wrong sentence.
struct PopupEntry {
  // The languages covered differ from those of the prompt table: Arabic has a row here but not
  // there, and ChineseSimplified has a row there but not here. A hit in one table says nothing
  // about the other.
  L language;
  PopupTexts texts;
};

// Field order: textTop, textStar, text1 .. text5, ok, rateIt.
constexpr PopupEntry kPopup[] = {
    {L::English,
     {"HOW DO YOU LIKE THIS APP?\nRATE IT NOW!", "CLICK ON THE STARS.",
      "Ohh, we will do our best to make it better! Thank you.", "Hmm, we will make it better! Thank you.",
      "Ok, thank you. Stay tuned for updates!", "Oh, thank you for your positive rating!",
      "Ohh, thank you!\nThat makes us really happy!!", "OK", "RATE APP"}},
    {L::German,
     {"WIE GEFÄLLT DIR DIESE APP?\nJETZT BEWERTEN!", "KLICKE AUF DIE STERNE.",
      "Oh, wir geben unser Bestes, sie besser zu machen! Danke.", "Hmm, wir machen sie besser! Danke.",
      "Ok, danke. Bleib dran für Updates!", "Oh, danke für deine positive Bewertung!",
      "Ohh, danke!\nDas macht uns wirklich glücklich!!", "OK", "APP BEWERTEN"}},
    {L::Italian,
     {"TI PIACE QUESTA APP?\nVOTALA ORA!", "TOCCA LE STELLE.", "Ohh, faremo del nostro meglio per migliorarla! Grazie.",
      "Hmm, la miglioreremo! Grazie.", "Ok, grazie. Resta sintonizzato per gli aggiornamenti!",
      "Oh, grazie per il tuo voto positivo!", "Ohh, grazie!\nCi rende davvero felici!!", "OK", "VOTA L'APP"}},
    {L::Spanish,
     {"¿QUÉ TE PARECE ESTA APP?\n¡VALÓRALA AHORA!", "TOCA LAS ESTRELLAS.",
      "¡Ohh, haremos lo posible por mejorarla! Gracias.", "Hmm, ¡la mejoraremos! Gracias.",
      "Ok, gracias. ¡Atento a las novedades!", "¡Oh, gracias por tu valoración positiva!",
      "¡Ohh, gracias!\n¡Nos hace muy felices!", "OK", "VALORAR APP"}},
    {L::French,
     {"TU AIMES CETTE APPLI ?\nNOTE-LA MAINTENANT !", "TOUCHE LES ÉTOILES.",
      "Ohh, nous ferons de notre mieux pour l'améliorer ! Merci.", "Hmm, nous allons l'améliorer ! Merci.",
      "Ok, merci. Reste à l'écoute des mises à jour !", "Oh, merci pour ta note positive !",
      "Ohh, merci !\nCela nous rend vraiment heureux !!", "OK", "NOTER L'APPLI"}},
    {L::Russian,
     {"КАК ТЕБЕ ЭТО ПРИЛОЖЕНИЕ?\nОЦЕНИ СЕЙЧАС!", "НАЖМИ НА ЗВЁЗДЫ.",
      "Ох, мы сделаем всё, чтобы стало лучше! Спасибо.", "Хм, мы сделаем его лучше! Спасибо.",
      "Хорошо, спасибо. Следи за обновлениями!", "О, спасибо за хорошую оценку!",
      "Ох, спасибо!\nЭто нас очень радует!!", "OK", "ОЦЕНИТЬ"}},
    {L::Vietnamese,
     {"BẠN THẤY ỨNG DỤNG NÀY THẾ NÀO?\nĐÁNH GIÁ NGAY!", "HÃY CHẠM VÀO CÁC NGÔI SAO.",
      "Ồ, chúng tôi sẽ cố gắng làm tốt hơn! Cảm ơn bạn.", "Hmm, chúng tôi sẽ làm tốt hơn! Cảm ơn bạn.",
      "Ok, cảm ơn bạn. Hãy chờ các bản cập nhật nhé!", "Ồ, cảm ơn bạn đã đánh giá tốt!",
      "Ồ, cảm ơn bạn!\nChúng tôi thật sự rất vui!!", "OK", "ĐÁNH GIÁ"}},
    {L::Turkish,
     {"BU UYGULAMAYI NASIL BULDUN?\nŞİMDİ DEĞERLENDİR!", "YILDIZLARA DOKUN.",
      "Ohh, daha iyi yapmak için elimizden geleni yapacağız! Teşekkürler.", "Hmm, daha iyi yapacağız! Teşekkürler.",
      "Tamam, teşekkürler. Güncellemeleri bekle!", "Oh, olumlu puanın için teşekkürler!",
      "Ohh, teşekkürler!\nBu bizi çok mutlu etti!!", "TAMAM", "DEĞERLENDİR"}},
    {L::Thai,
     {"คุณชอบแอปนี้แค่ไหน?\nให้คะแนนเลย!", "แตะที่ดวงดาว", "โอ้ เราจะทำให้ดีขึ้นให้ได้! ขอบคุณ",
      "อืม เราจะทำให้ดีขึ้น! ขอบคุณ", "โอเค ขอบคุณ รอติดตามการอัปเดตนะ!", "โอ้ ขอบคุณสำหรับคะแนนดีๆ!",
      "โอ้ ขอบคุณ!\nเรามีความสุขมาก!!", "ตกลง", "ให้คะแนนแอป"}},
    {L::Swedish,
     {"VAD TYCKER DU OM APPEN?\nBETYGSÄTT NU!", "TRYCK PÅ STJÄRNORNA.",
      "Åh, vi ska göra vårt bästa för att göra den bättre! Tack.", "Hmm, vi ska göra den bättre! Tack.",
      "Ok, tack. Håll utkik efter uppdateringar!", "Åh, tack för ditt fina betyg!",
      "Åh, tack!\nDet gör oss riktigt glada!!", "OK", "BETYGSÄTT"}},
    {L::Romanian,
     {"CUM ȚI SE PARE APLICAȚIA?\nNOTEAZ-O ACUM!", "ATINGE STELELE.",
      "Ohh, vom face tot posibilul să o îmbunătățim! Mulțumim.", "Hmm, o vom îmbunătăți! Mulțumim.",
      "Ok, mulțumim. Fii atent la actualizări!", "Oh, mulțumim pentru nota bună!",
      "Ohh, mulțumim!\nNe bucură foarte mult!!", "OK", "NOTEAZĂ"}},
    {L::Portuguese,
     {"O QUE VOCÊ ACHA DESTE APP?\nAVALIE AGORA!", "TOQUE NAS ESTRELAS.",
      "Ohh, faremos o possível para melhorar! Obrigado.", "Hmm, vamos melhorar! Obrigado.",
      "Ok, obrigado. Fique ligado nas novidades!", "Oh, obrigado pela avaliação positiva!",
      "Ohh, obrigado!\nIsso nos deixa muito felizes!!", "OK", "AVALIAR APP"}},
    {L::Polish,
     {"JAK CI SIĘ PODOBA TA APLIKACJA?\nOCEŃ TERAZ!", "KLIKNIJ GWIAZDKI.",
      "Och, zrobimy wszystko, żeby było lepiej! Dziękujemy.", "Hmm, poprawimy ją! Dziękujemy.",
      "Ok, dziękujemy. Czekaj na aktualizacje!", "Och, dziękujemy za dobrą ocenę!",
      "Och, dziękujemy!\nBardzo nas to cieszy!!", "OK", "OCEŃ"}},
    {L::Japanese,
     {"このアプリはどうですか？\n今すぐ評価！", "星をタップしてね。", "もっと良くなるようがんばります！ありがとう。",
      "うーん、もっと良くします！ありがとう。", "ありがとう。アップデートをお楽しみに！", "高い評価をありがとう！",
      "わあ、ありがとう！\nとってもうれしいです！！", "OK", "評価する"}},
    {L::Indonesian,
     {"BAGAIMANA MENURUTMU APLIKASI INI?\nNILAI SEKARANG!", "KETUK BINTANGNYA.",
      "Ohh, kami akan berusaha membuatnya lebih baik! Terima kasih.", "Hmm, kami akan membuatnya lebih baik! Terima kasih.",
      "Oke, terima kasih. Nantikan pembaruannya!", "Oh, terima kasih atas nilai positifmu!",
      "Ohh, terima kasih!\nKami senang sekali!!", "OK", "NILAI"}},
    {L::Hungarian,
     {"HOGY TETSZIK EZ AZ ALKALMAZÁS?\nÉRTÉKELD MOST!", "KATTINTS A CSILLAGOKRA.",
      "Ó, mindent megteszünk, hogy jobb legyen! Köszönjük.", "Hmm, jobbá tesszük! Köszönjük.",
      "Rendben, köszönjük. Figyeld a frissítéseket!", "Ó, köszönjük a jó értékelést!",
      "Ó, köszönjük!\nEz nagyon boldoggá tesz minket!!", "OK", "ÉRTÉKELÉS"}},
    {L::Finnish,
     {"MITÄ PIDÄT TÄSTÄ SOVELLUKSESTA?\nARVIOI NYT!", "NAPAUTA TÄHTIÄ.",
      "Voi, teemme parhaamme parantaaksemme sitä! Kiitos.", "Hmm, teemme siitä paremman! Kiitos.",
      "Ok, kiitos. Pysy kuulolla päivityksiä varten!", "Oi, kiitos hyvästä arviosta!",
      "Oi, kiitos!\nSe tekee meidät todella iloisiksi!!", "OK", "ARVIOI"}},
    {L::ChineseTraditional,
     {"你覺得這個應用程式怎麼樣？\n立即評分！", "點一下星星。", "喔，我們會盡力做得更好！謝謝你。", "嗯，我們會做得更好！謝謝你。",
      "好的，謝謝你。請期待更新！", "喔，謝謝你的好評！", "喔，謝謝你！\n我們真的好開心！！", "好", "評分"}},
    {L::Arabic,
     {"ما رأيك في هذا التطبيق؟\nقيّمه الآن!", "اضغط على النجوم.", "سنبذل قصارى جهدنا لتحسينه! شكرًا لك.",
      "سنجعله أفضل! شكرًا لك.", "حسنًا، شكرًا لك. ترقّب التحديثات!", "شكرًا لك على تقييمك الإيجابي!",
      "شكرًا لك!\nهذا يسعدنا حقًا!!", "حسنًا", "قيّم التطبيق"}},
};

}  // namespace

// Scans the rows from the top and returns the address of the texts inside the matching row,
// without a copy. The set is constant and owned by the table, so callers may keep the pointer but
// must not free it.
const PromptTexts* promptTexts(engine::SystemLanguage language) {
  // The loop takes each row by reference. With a copy, the returned address would point into a
  // local that is gone after the return. The first match wins, so a second row for the same
  // language would never be used.
  for (const PromptEntry& e : kPrompt)
    if (e.language == language) return &e.texts;
  // Reached for Unknown and also for Arabic, whose prompt texts come from arabicPromptTexts
  // instead. There is no fallback to English here, so the caller has to handle null.
  return nullptr;
}

// Returns a reference because the set exists in every case, so no null check is needed, unlike
// with promptTexts.
const PromptTexts& hindiPromptTexts() { return kHindi; }
// The type differs from that of promptTexts, so a caller needs a separate path for these texts and
// cannot treat them as one more table row.
const RightToLeftTexts& arabicPromptTexts() { return kArabic; }
const RightToLeftTexts& persianPromptTexts() { return kPersian; }

// Works like promptTexts, but on the popup table. German matches at the second row and returns at
// once. RateItNow calls this again on each language step, and its labels then take the texts of
// the new row.
const PopupTexts* popupTexts(engine::SystemLanguage language) {
  for (const PopupEntry& e : kPopup)
    if (e.language == language) return &e.texts;
  // ChineseSimplified and Unknown pass all rows and end here. RateItNow::applyTexts then returns
  // before it writes a label, so the popup is left in its former language and not half translated.
  return nullptr;
}

// The text goes in exactly as given: line breaks in it are kept, and right-to-left strings are
// neither reshaped nor reversed here.
void writeText(const engine::Handle<engine::Text>& label, std::string_view text) {
  // A handle that yields null is skipped, so a scene may leave out a label and the others are
  // still filled. The explicit std::string builds a new string from the view's own length, so the
  // label does not depend on the caller's characters after this line and the view needs no closing
  // zero.
  if (engine::Text* t = label.get()) t->text = std::string(text);
}

// The list's backing array lives only until the call's full expression ends. That is enough,
// because each slot is used up inside the loop and nothing of the list is kept.
void writeTexts(std::initializer_list<TextSlot> slots) {
  // Slots are written in list order, so if two of them name the same label, the later text stays.
  // An empty list does nothing.
  for (const TextSlot& slot : slots) writeText(slot.label, slot.text);
}

}  // namespace rating
