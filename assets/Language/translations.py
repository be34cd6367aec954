#!/usr/bin/env python3
"""The source of the language files: every key of keys.txt in every shipped language.

Run `python3 assets/Language/translations.py` after adding a key to keys.txt and its texts here;
it rewrites the 46 <Name>.json files (byte-order mark, one {"key","value"} object a line, a line
feed after each, in the order of keys.txt). `--check` only compares and exits 1 on a difference.

Each block below is one key: a line per language, its code, one space, the text. English falls
back to the key itself unless a line "en ..." says otherwise (the identifier keys need one).
Placeholders such as {0} stay as they are; the game fills them after the lookup.
"""
import json
import pathlib
import sys

# Code used in the blocks -> the language's file name.
LANGUAGES = {
    "af": "Afrikaans", "ar": "Arabic", "eu": "Basque", "be": "Belarusian", "bg": "Bulgarian",
    "ca": "Catalan", "cs": "Czech", "da": "Danish", "nl": "Dutch", "en": "English",
    "et": "Estonian", "fo": "Faroese", "fi": "Finnish", "fr": "French", "de": "German",
    "el": "Greek", "he": "Hebrew", "hu": "Hungarian", "is": "Icelandic", "id": "Indonesian",
    "it": "Italian", "ja": "Japanese", "ko": "Korean", "lv": "Latvian", "lt": "Lithuanian",
    "no": "Norwegian", "pl": "Polish", "pt": "Portuguese", "ro": "Romanian", "ru": "Russian",
    "sh": "SerboCroatian", "sk": "Slovak", "sl": "Slovenian", "es": "Spanish", "sv": "Swedish",
    "th": "Thai", "tr": "Turkish", "uk": "Ukrainian", "vi": "Vietnamese", "zh": "ChineseSimplified",
    "hi": "Hindi", "hk": "ChineseHK", "tw": "ChineseTW", "hr": "Croatian", "ms": "Malay",
    "lb": "Luxembourgish",
}

TEXTS = {}


def T(key, block):
    if key in TEXTS:
        raise SystemExit(f"key given twice: {key!r}")
    texts = {}
    for line in block.strip("\n").split("\n"):
        code, _, text = line.strip().partition(" ")
        if code not in LANGUAGES or not text or code in texts:
            raise SystemExit(f"{key!r}: bad line {line!r}")
        texts[code] = text
    TEXTS[key] = texts

# ---- the seats' words and the take/pass button -------------------------------------------------

T("Take", """
af Vat op
ar خُذ
eu Hartu
be Узяць
bg Вземи
ca Agafa
cs Beru
da Tag
nl Pakken
et Võtan
fo Tak
fi Otan
fr Je prends
de Nehmen
el Παίρνω
he לוקח
hu Felveszem
is Tek
id Ambil
it Prendo
ja 取る
ko 가져가기
lv Ņemu
lt Imu
no Tar
pl Biorę
pt Pegar
ro Iau
ru Беру
sh Uzimam
sk Beriem
sl Vzamem
es Recoger
sv Tar
th รับไพ่
tr Alıyorum
uk Беру
vi Nhận bài
zh 收牌
hi उठाओ
hk 收牌
tw 收牌
hr Uzimam
ms Ambil
lb Huelen
""")

T("Pass", """
af Pas
ar تمرير
eu Pasatu
be Пас
bg Пас
ca Passo
cs Pas
da Pas
nl Pas
et Pass
fo Pass
fi Passaan
fr Je passe
de Passen
el Πάσο
he פס
hu Passz
is Pass
id Lewat
it Passo
ja パス
ko 패스
lv Garām
lt Pas
no Pass
pl Pas
pt Passar
ro Pas
ru Пас
sh Dalje
sk Pas
sl Naprej
es Paso
sv Pass
th ผ่าน
tr Pas
uk Пас
vi Bỏ lượt
zh 过
hi पास
hk 過
tw 過
hr Dalje
ms Lepas
lb Passen
""")

T("Done", """
af Klaar
ar تم
eu Eginda
be Усё
bg Готово
ca Fet
cs Hotovo
da Færdig
nl Klaar
et Valmis
fo Liðugt
fi Valmis
fr Terminé
de Fertig
el Τέλος
he סיימתי
hu Kész
is Búið
id Selesai
it Fatto
ja 完了
ko 완료
lv Gatavs
lt Baigta
no Ferdig
pl Gotowe
pt Pronto
ro Gata
ru Всё
sh Gotovo
sk Hotovo
sl Končano
es Listo
sv Klar
th เสร็จ
tr Tamam
uk Усе
vi Xong
zh 完成
hi हो गया
hk 完成
tw 完成
hr Gotovo
ms Selesai
lb Fäerdeg
""")

T("Push On", """
af Speel vinnig klaar
ar إنهاء سريع
eu Aurrera azkar
be Хутка далей
bg Бързо напред
ca Endavant ràpid
cs Rychle dohrát
da Spil hurtigt færdig
nl Snel uitspelen
et Kiiresti edasi
fo Skjótt fram
fi Pelaa loppuun
fr Accélérer
de Schnell zu Ende
el Γρήγορα στο τέλος
he קדימה מהר
hu Gyorsan tovább
is Hratt áfram
id Percepat
it Avanti veloce
ja 早送り
ko 빨리 진행
lv Ātri uz priekšu
lt Greitai toliau
no Spill ferdig raskt
pl Przyspiesz
pt Avançar rápido
ro Înainte rapid
ru Ускорить
sh Brzo dalje
sk Rýchlo dohrať
sl Hitro naprej
es Avanzar rápido
sv Spela klart snabbt
th เร่งเกม
tr Hızlı ilerle
uk Прискорити
vi Tua nhanh
zh 快进
hi तेज़ी से आगे
hk 快進
tw 快轉
hr Brzo dalje
ms Percepat
lb Séier weider
""")

T("It's NOT your turn", """
af Dit is nie jou beurt nie
ar ليس دورك
eu Ez da zure txanda
be Зараз не ваш ход
bg Не е ваш ред
ca No és el teu torn
cs Nejsi na tahu
da Det er ikke din tur
nl Je bent niet aan de beurt
et Praegu pole sinu kord
fo Tað er ikki tín umferð
fi Ei ole sinun vuorosi
fr Ce n'est pas ton tour
de Du bist nicht am Zug
el Δεν είναι η σειρά σου
he זה לא התור שלך
hu Nem te következel
is Það er ekki þín umferð
id Bukan giliranmu
it Non è il tuo turno
ja あなたの番ではありません
ko 당신의 차례가 아닙니다
lv Tagad nav tavs gājiens
lt Dabar ne tavo ėjimas
no Det er ikke din tur
pl To nie twój ruch
pt Não é a sua vez
ro Nu este rândul tău
ru Сейчас не ваш ход
sh Nisi na potezu
sk Nie si na ťahu
sl Nisi na potezi
es No es tu turno
sv Det är inte din tur
th ยังไม่ถึงตาของคุณ
tr Sıra sende değil
uk Зараз не ваш хід
vi Chưa đến lượt bạn
zh 还没轮到你
hi अभी आपकी बारी नहीं है
hk 未輪到你
tw 還沒輪到你
hr Nisi na potezu
ms Bukan giliran anda
lb Du bass net drun
""")

T("It's against rule", """
af Dit is teen die reëls
ar هذه الحركة مخالفة للقواعد
eu Hori ez dago arauen barruan
be Гэта супраць правіл
bg Това е против правилата
ca Això no ho permeten les regles
cs To pravidla nedovolují
da Det er mod reglerne
nl Dat mag niet volgens de regels
et See on reeglite vastane
fo Tað er móti reglunum
fi Säännöt eivät salli sitä
fr Ce coup n'est pas permis
de Das ist nicht erlaubt
el Αυτό είναι αντίθετο με τους κανόνες
he זה נגד החוקים
hu Ez szabálytalan
is Þetta er á móti reglunum
id Itu melanggar aturan
it Mossa non consentita
ja ルール違反です
ko 규칙에 어긋납니다
lv Tas ir pret noteikumiem
lt Tai prieštarauja taisyklėms
no Det er mot reglene
pl Ten ruch jest niezgodny z zasadami
pt Isso vai contra as regras
ro Mutarea nu este permisă
ru Так ходить нельзя
sh To je protiv pravila
sk To pravidlá nedovoľujú
sl To je v nasprotju s pravili
es Eso va contra las reglas
sv Det strider mot reglerna
th ผิดกติกา
tr Bu kurallara aykırı
uk Так ходити не можна
vi Nước đi không hợp lệ
zh 不符合规则
hi यह नियम के विरुद्ध है
hk 不符合規則
tw 不符合規則
hr To je protiv pravila
ms Itu melanggar peraturan
lb Dat ass géint d'Regelen
""")
# ---- the message bar's hints ------------------------------------------------------------------

T("Defend with higher or trump card", """
af Verdedig met 'n hoër kaart of 'n troefkaart
ar دافع بورقة أعلى أو بورقة حكم
eu Defendatu karta altuago batekin edo triunfo batekin
be Адбівайцеся старэйшай картай або козырам
bg Бийте с по-висока карта или с коз
ca Defensa't amb una carta més alta o un triomf
cs Braň se vyšší kartou nebo trumfem
da Forsvar med et højere kort eller en trumf
nl Verdedig met een hogere kaart of een troef
et Löö üle kõrgema kaardi või trumbiga
fo Verj teg við einum hægri korti ella trumfi
fi Puolusta suuremmalla kortilla tai valtilla
fr Défends-toi avec une carte plus forte ou un atout
de Schlage mit einer höheren Karte oder einem Trumpf
el Αμύνσου με μεγαλύτερο φύλλο ή ατού
he הגן עם קלף גבוה יותר או קלף שליט
hu Üss felül nagyobb lappal vagy aduval
is Verstu með hærra spili eða trompi
id Bertahan dengan kartu lebih tinggi atau kartu truf
it Difenditi con una carta più alta o con una briscola
ja 同じスートの上位カードか切り札で防御しよう
ko 더 높은 카드나 트럼프로 방어하세요
lv Aizsargājies ar augstāku kārti vai trumpi
lt Muškite aukštesne korta arba koziriu
no Forsvar deg med et høyere kort eller en trumf
pl Broń się wyższą kartą lub atutem
pt Defenda com uma carta mais alta ou um trunfo
ro Apără-te cu o carte mai mare sau cu un atu
ru Отбивайтесь старшей картой или козырем
sh Brani se jačom kartom ili adutom
sk Bráň sa vyššou kartou alebo tromfom
sl Brani se z višjo karto ali adutom
es Defiéndete con una carta más alta o un triunfo
sv Försvara dig med ett högre kort eller en trumf
th ป้องกันด้วยไพ่ที่สูงกว่าหรือไพ่ทรัมป์
tr Daha yüksek bir kartla ya da kozla savun
uk Відбивайтеся старшою картою або козирем
vi Chặn bằng lá cao hơn hoặc lá chủ
zh 用更大的同花色牌或王牌防守
hi ऊँचे पत्ते या तुरुप से बचाव करें
hk 用更大的同花色牌或王牌防守
tw 用更大的同花色牌或王牌防守
hr Brani se jačom kartom ili adutom
ms Bertahan dengan kad lebih tinggi atau kad truf
lb Verdeedeg dech mat enger méi héijer Kaart oder engem Trumpf
""")

T("Attack with the same ranks of table cards", """
af Val aan met 'n rang wat reeds op die tafel lê
ar هاجم بورقة من رتبة موجودة على الطاولة
eu Eraso mahaian dagoen maila bereko karta batekin
be Падкідвайце карту таго ж значэння, што на стале
bg Подхвърлете карта със същата стойност като на масата
ca Ataca amb un valor que ja és sobre la taula
cs Přihoď kartu hodnoty, která už leží na stole
da Angrib med en værdi, der allerede ligger på bordet
nl Val aan met een waarde die al op tafel ligt
et Käi juurde kaart, mille väärtus on juba laual
fo Leys á við einum virði, sum longu liggur á borðinum
fi Hyökkää arvolla, joka on jo pöydällä
fr Attaque avec une valeur déjà sur la table
de Lege nach: nur Werte, die schon auf dem Tisch liegen
el Επίθεση με αξία που υπάρχει ήδη στο τραπέζι
he תקוף עם ערך שכבר מונח על השולחן
hu Rakj rá olyan értékű lapot, ami már az asztalon van
is Sæktu með gildi sem er þegar á borðinu
id Serang dengan nilai kartu yang sudah ada di meja
it Attacca con un valore già sul tavolo
ja 場に出ている数字と同じカードで攻撃しよう
ko 테이블에 있는 카드와 같은 숫자로 공격하세요
lv Uzbrūc ar vērtību, kas jau ir uz galda
lt Pamesk kortą, kurios vertė jau yra ant stalo
no Angrip med en verdi som allerede ligger på bordet
pl Dorzuć kartę o wartości leżącej już na stole
pt Ataque com um valor que já está na mesa
ro Atacă cu o valoare aflată deja pe masă
ru Подкидывайте карты того же достоинства, что на столе
sh Napadni vrijednošću koja je već na stolu
sk Prihoď kartu hodnoty, ktorá už leží na stole
sl Napadi z vrednostjo, ki je že na mizi
es Ataca con un valor que ya esté en la mesa
sv Anfall med en valör som redan ligger på bordet
th โจมตีด้วยไพ่แต้มเดียวกับที่อยู่บนโต๊ะ
tr Masadaki kartlarla aynı değerde bir kartla saldır
uk Підкидайте карти тієї ж вартості, що на столі
vi Đánh thêm lá cùng số với bài trên bàn
zh 用与桌上相同点数的牌进攻
hi मेज़ पर पड़े पत्तों के समान अंक से हमला करें
hk 用與枱上相同點數的牌進攻
tw 用與桌上相同點數的牌進攻
hr Napadni vrijednošću koja je već na stolu
ms Serang dengan nilai kad yang sudah ada di meja
lb Gräif mat engem Wäert un, deen schonn um Dësch läit
""")

T("Attack with any card", """
af Val aan met enige kaart
ar هاجم بأي ورقة
eu Eraso edozein kartarekin
be Хадзіце любой картай
bg Атакувайте с коя да е карта
ca Ataca amb qualsevol carta
cs Zaútoč libovolnou kartou
da Angrib med et vilkårligt kort
nl Val aan met een willekeurige kaart
et Käi välja ükskõik milline kaart
fo Leys út við hvørjum korti tú vilt
fi Hyökkää millä tahansa kortilla
fr Attaque avec n'importe quelle carte
de Spiele eine beliebige Karte aus
el Επίθεση με οποιοδήποτε φύλλο
he תקוף עם כל קלף
hu Támadj bármelyik lappal
is Sæktu með hvaða spili sem er
id Serang dengan kartu apa saja
it Attacca con una carta qualsiasi
ja 好きなカードで攻撃しよう
ko 아무 카드로나 공격하세요
lv Uzbrūc ar jebkuru kārti
lt Pulk bet kuria korta
no Angrip med et hvilket som helst kort
pl Zaatakuj dowolną kartą
pt Ataque com qualquer carta
ro Atacă cu orice carte
ru Ходите любой картой
sh Napadni bilo kojom kartom
sk Zaútoč ľubovoľnou kartou
sl Napadi s katero koli karto
es Ataca con cualquier carta
sv Anfall med valfritt kort
th โจมตีด้วยไพ่ใบใดก็ได้
tr İstediğin kartla saldır
uk Ходіть будь-якою картою
vi Đánh bất kỳ lá nào
zh 可以用任意一张牌进攻
hi किसी भी पत्ते से हमला करें
hk 可以用任何一張牌進攻
tw 可以用任何一張牌進攻
hr Napadni bilo kojom kartom
ms Serang dengan mana-mana kad
lb Gräif mat enger Kaart vun denger Wiel un
""")

# ---- the end of a game -------------------------------------------------------------------------

T("It's a draw", """
af Dis gelykop
ar تعادل
eu Berdinketa
be Нічыя
bg Равен
ca Empat
cs Remíza
da Uafgjort
nl Gelijkspel
et Viik
fo Javnleikur
fi Tasapeli
fr Match nul
de Unentschieden
el Ισοπαλία
he תיקו
hu Döntetlen
is Jafntefli
id Seri
it Pareggio
ja 引き分け
ko 무승부
lv Neizšķirts
lt Lygiosios
no Uavgjort
pl Remis
pt Empate
ro Egalitate
ru Ничья
sh Neriješeno
sk Remíza
sl Neodločeno
es Empate
sv Oavgjort
th เสมอ
tr Berabere
uk Нічия
vi Hòa
zh 平局
hi मुकाबला बराबर रहा
hk 和局
tw 平手
hr Neriješeno
ms Seri
lb Onentschidden
""")

T("{0} Lose", """
af {0} verloor
ar {0} خسر
eu {0}(e)k galdu du
be {0} прайграў
bg {0} загуби
ca {0} perd
cs {0} prohrává
da {0} taber
nl {0} verliest
et {0} kaotas
fo {0} tapir
fi {0} hävisi
fr {0} a perdu
de {0} verliert
el {0} έχασε
he {0} הפסיד
hu {0} vesztett
is {0} tapar
id {0} kalah
it {0} ha perso
ja {0}の負け
ko {0} 패배
lv {0} zaudē
lt {0} pralaimėjo
no {0} taper
pl {0} przegrywa
pt {0} perdeu
ro {0} a pierdut
ru {0} проиграл
sh {0} gubi
sk {0} prehráva
sl {0} izgubi
es {0} pierde
sv {0} förlorar
th {0} แพ้
tr {0} kaybetti
uk {0} програв
vi {0} thua
zh {0} 输了
hi {0} हार गया
hk {0} 輸咗
tw {0} 輸了
hr {0} gubi
ms {0} kalah
lb {0} verléiert
""")

T("You Lose", """
af Jy verloor
ar لقد خسرت
eu Galdu duzu
be Вы прайгралі
bg Загубихте
ca Has perdut
cs Prohrál jsi
da Du tabte
nl Je verliest
et Sa kaotasid
fo Tú tapti
fi Hävisit
fr Tu as perdu
de Du verlierst
el Έχασες
he הפסדת
hu Vesztettél
is Þú tapaðir
id Kamu kalah
it Hai perso
ja あなたの負け
ko 패배했습니다
lv Tu zaudēji
lt Jūs pralaimėjote
no Du tapte
pl Przegrywasz
pt Você perdeu
ro Ai pierdut
ru Вы проиграли
sh Izgubio si
sk Prehral si
sl Izgubil si
es Has perdido
sv Du förlorade
th คุณแพ้
tr Kaybettin
uk Ви програли
vi Bạn thua
zh 你输了
hi आप हार गए
hk 你輸咗
tw 你輸了
hr Izgubio si
ms Anda kalah
lb Du hues verluer
""")

T("Game Progress Saved", """
af Spelvordering gestoor
ar تم حفظ تقدم اللعبة
eu Partidaren aurrerapena gorde da
be Прагрэс гульні захаваны
bg Напредъкът в играта е запазен
ca S'ha desat la partida
cs Průběh hry uložen
da Spillet er gemt
nl Spelvoortgang opgeslagen
et Mängu seis salvestatud
fo Framgongdin í spælinum er goymd
fi Pelin tilanne tallennettu
fr Partie sauvegardée
de Spielstand gespeichert
el Η πρόοδος του παιχνιδιού αποθηκεύτηκε
he התקדמות המשחק נשמרה
hu Játékállás mentve
is Staða leiksins vistuð
id Progres permainan disimpan
it Partita salvata
ja ゲームの進行状況を保存しました
ko 게임 진행 상황이 저장되었습니다
lv Spēles gaita saglabāta
lt Žaidimo eiga išsaugota
no Spillet er lagret
pl Zapisano postęp gry
pt Progresso do jogo salvo
ro Progresul jocului a fost salvat
ru Игра сохранена
sh Tok igre je spremljen
sk Priebeh hry uložený
sl Potek igre je shranjen
es Progreso de la partida guardado
sv Spelet har sparats
th บันทึกความคืบหน้าของเกมแล้ว
tr Oyun ilerlemesi kaydedildi
uk Гру збережено
vi Đã lưu tiến trình ván chơi
zh 游戏进度已保存
hi खेल की प्रगति सहेज ली गई
hk 遊戲進度已儲存
tw 遊戲進度已儲存
hr Tijek igre je spremljen
ms Kemajuan permainan disimpan
lb Spillstand gespäichert
""")
# ---- the settings -----------------------------------------------------------------------------

T("Equal mode", """
af Gelyke modus
ar الوضع المتساوي
eu Modu berdina
be Па адной карце
bg По една карта
ca Mode equitatiu
cs Po jedné kartě
da Ét kort ad gangen
nl Om de beurt één kaart
et Kordamööda üks kaart
fo Eitt kort í senn
fi Kortti kerrallaan
fr Une carte à la fois
de Reihum je eine Karte
el Ένα φύλλο τη φορά
he קלף אחד בכל פעם
hu Egyesével
is Eitt spil í einu
id Satu per satu
it Una carta a turno
ja 1枚ずつ補充
ko 한 장씩 보충
lv Pa vienai kārtij
lt Po vieną kortą
no Ett kort om gangen
pl Po jednej karcie
pt Uma carta por vez
ro Câte o carte
ru По одной карте
sh Jedna po jedna karta
sk Po jednej karte
sl Po ena karta
es Una carta por turno
sv Ett kort i taget
th จั่วทีละใบ
tr Sırayla birer kart
uk По одній карті
vi Rút từng lá
zh 轮流各补一张
hi एक-एक पत्ता
hk 輪流各補一張
tw 輪流各補一張
hr Jedna po jedna karta
ms Satu demi satu
lb All eng Kaart
""")

T("Standard mode", """
af Standaard modus
ar الوضع القياسي
eu Modu arrunta
be Звычайны
bg Стандартен
ca Mode estàndard
cs Standardní
da Standard
nl Standaard
et Tavaline
fo Vanligt
fi Tavallinen
fr Standard
de Standard
el Κανονικό
he רגיל
hu Normál
is Venjulegt
id Standar
it Standard
ja 通常
ko 기본
lv Standarta
lt Standartinis
no Standard
pl Standardowy
pt Padrão
ro Standard
ru Обычный
sh Standardno
sk Štandardný
sl Običajno
es Estándar
sv Standard
th มาตรฐาน
tr Standart
uk Звичайний
vi Tiêu chuẩn
zh 标准
hi सामान्य
hk 標準
tw 標準
hr Standardno
ms Standard
lb Standard
""")

T("{0} out of {1}", """
af {0} uit {1}
ar {0} من {1}
eu {1}tik {0}
be {0} з {1}
bg {0} от {1}
ca {0} de {1}
cs {0} z {1}
da {0} af {1}
nl {0} van {1}
et {0}/{1}
fo {0} av {1}
fi {0}/{1}
fr {0} sur {1}
de {0} von {1}
el {0} από {1}
he {0} מתוך {1}
hu {1}-ből {0}
is {0} af {1}
id {0} dari {1}
it {0} su {1}
ja {1}回中{0}回
ko {1}판 중 {0}승
lv {0} no {1}
lt {0} iš {1}
no {0} av {1}
pl {0} z {1}
pt {0} de {1}
ro {0} din {1}
ru {0} из {1}
sh {0} od {1}
sk {0} z {1}
sl {0} od {1}
es {0} de {1}
sv {0} av {1}
th {0} จาก {1}
tr {1} oyunda {0}
uk {0} з {1}
vi {0} trên {1}
zh {1} 局中 {0} 局
hi {1} में से {0}
hk {1} 局中 {0} 局
tw {1} 局中 {0} 局
hr {0} od {1}
ms {0} daripada {1}
lb {0} vu {1}
""")

T("cards", """
af kaarte
ar ورقة
eu karta
be карт
bg карти
ca cartes
cs karet
da kort
nl kaarten
et kaarti
fo kort
fi korttia
fr cartes
de Karten
el φύλλα
he קלפים
hu lap
is spil
id kartu
it carte
ja 枚
ko 장
lv kārtis
lt kortos
no kort
pl kart
pt cartas
ro cărți
ru карт
sh karata
sk kariet
sl kart
es cartas
sv kort
th ใบ
tr kart
uk карт
vi lá
zh 张
hi पत्ते
hk 張
tw 張
hr karata
ms kad
lb Kaarten
""")

T("The configuration takes effect after opening the transfer", """
af Hierdie instelling werk eers wanneer oordrag aangeskakel is
ar يسري هذا الإعداد بعد تفعيل التحويل
eu Ezarpen hau transferentzia aktibatzean sartuko da indarrean
be Налада дзейнічае, калі ўключаны перавод
bg Настройката действа, след като включите прехвърлянето
ca Aquest ajust s'aplica quan s'activa la transferència
cs Nastavení platí až po zapnutí přehazování
da Indstillingen virker, når videresendelse er slået til
nl Deze instelling werkt pas als doorschuiven aan staat
et See seade kehtib, kui edasiandmine on sisse lülitatud
fo Henda stilling virkar, tá ið víðarisending er tendrað
fi Asetus tulee voimaan, kun siirto on käytössä
fr Ce réglage s'applique une fois le transfert activé
de Diese Einstellung gilt erst, wenn das Weiterschieben aktiviert ist
el Η ρύθμιση ισχύει όταν ενεργοποιηθεί η μεταβίβαση
he ההגדרה תחול לאחר הפעלת ההעברה
hu A beállítás az áttolás bekapcsolása után érvényes
is Stillingin gildir þegar framsending er virk
id Pengaturan ini berlaku setelah oper diaktifkan
it L'opzione vale dopo aver attivato il passaggio
ja この設定は「パス回し」をオンにすると有効になります
ko 이 설정은 넘기기를 켠 후에 적용됩니다
lv Iestatījums darbojas, kad ir ieslēgta pārsūtīšana
lt Nustatymas galioja įjungus permetimą
no Innstillingen gjelder når videresending er slått på
pl Ustawienie działa po włączeniu przekładania
pt A configuração vale depois de ativar a transferência
ro Setarea se aplică după activarea transferului
ru Настройка действует, когда включён перевод
sh Postavka vrijedi kad je prebacivanje uključeno
sk Nastavenie platí po zapnutí prehadzovania
sl Nastavitev velja, ko je vklopljen prenos
es El ajuste se aplica al activar la transferencia
sv Inställningen gäller när vidareskickning är på
th การตั้งค่านี้มีผลเมื่อเปิดการโยนไพ่ต่อ
tr Bu ayar, aktarma açıldığında geçerli olur
uk Налаштування діє, коли ввімкнено переведення
vi Cài đặt này có hiệu lực khi bật chuyển bài
zh 开启转移后此设置才会生效
hi यह सेटिंग ट्रांसफ़र चालू करने पर लागू होगी
hk 開啟轉移後此設定才會生效
tw 開啟轉移後此設定才會生效
hr Postavka vrijedi kad je prebacivanje uključeno
ms Tetapan ini berkuat kuasa selepas pindahan dihidupkan
lb D'Astellung gëllt eréischt, wann d'Weiderginn aktivéiert ass
""")

T("System", """
af Stelsel
ar النظام
eu Sistema
be Сістэмная
bg Системен
ca Sistema
cs Systém
da System
nl Systeem
et Süsteem
fo Skipan
fi Järjestelmä
fr Système
de System
el Σύστημα
he מערכת
hu Rendszer
is Kerfi
id Sistem
it Sistema
ja システム
ko 시스템
lv Sistēmas
lt Sistemos
no System
pl Systemowy
pt Sistema
ro Sistem
ru Системный
sh Sistemski
sk Systémový
sl Sistemski
es Sistema
sv System
th ระบบ
tr Sistem
uk Системна
vi Hệ thống
zh 跟随系统
hi सिस्टम
hk 跟隨系統
tw 跟隨系統
hr Sustavski
ms Sistem
lb System
""")

T("Language", """
af Taal
ar اللغة
eu Hizkuntza
be Мова
bg Език
ca Idioma
cs Jazyk
da Sprog
nl Taal
et Keel
fo Mál
fi Kieli
fr Langue
de Sprache
el Γλώσσα
he שפה
hu Nyelv
is Tungumál
id Bahasa
it Lingua
ja 言語
ko 언어
lv Valoda
lt Kalba
no Språk
pl Język
pt Idioma
ro Limbă
ru Язык
sh Jezik
sk Jazyk
sl Jezik
es Idioma
sv Språk
th ภาษา
tr Dil
uk Мова
vi Ngôn ngữ
zh 语言
hi भाषा
hk 語言
tw 語言
hr Jezik
ms Bahasa
lb Sprooch
""")
# ---- the rating panel -------------------------------------------------------------------------

T("_invite_to_rate_title", """
en Enjoying Tolvar?
af Geniet jy Tolvar?
ar هل تستمتع بلعبة Tolvar؟
eu Gustatzen zaizu Tolvar?
be Падабаецца Tolvar?
bg Харесва ли ви Tolvar?
ca T'agrada Tolvar?
cs Baví tě Tolvar?
da Kan du lide Tolvar?
nl Vind je Tolvar leuk?
et Kas Tolvar meeldib sulle?
fo Dámar tú Tolvar?
fi Pidätkö Tolvarista?
fr Tu aimes Tolvar ?
de Gefällt dir Tolvar?
el Σου αρέσει το Tolvar;
he נהנים מ־Tolvar?
hu Tetszik a Tolvar?
is Líkar þér Tolvar?
id Suka main Tolvar?
it Ti piace Tolvar?
ja Tolvarを楽しんでいますか？
ko Tolvar가 마음에 드시나요?
lv Vai tev patīk Tolvar?
lt Ar jums patinka Tolvar?
no Liker du Tolvar?
pl Podoba ci się Tolvar?
pt Está gostando de Tolvar?
ro Îți place Tolvar?
ru Нравится Tolvar?
sh Sviđa li ti se Tolvar?
sk Baví ťa Tolvar?
sl Ti je Tolvar všeč?
es ¿Te gusta Tolvar?
sv Gillar du Tolvar?
th ชอบเล่น Tolvar ไหม?
tr Tolvar'ı sevdin mi?
uk Подобається Tolvar?
vi Bạn có thích Tolvar không?
zh 喜欢 Tolvar 吗？
hi क्या आपको Tolvar पसंद आ रहा है?
hk 喜歡 Tolvar 嗎？
tw 喜歡 Tolvar 嗎？
hr Sviđa li ti se Tolvar?
ms Suka bermain Tolvar?
lb Gefält dir Tolvar?
""")

T("_invite_to_rate_content", """
en If you like the game, please give it a rating. It only takes a moment!
af As jy van die speletjie hou, gee dit asseblief 'n gradering. Dit neem net 'n oomblik!
ar إذا أعجبتك اللعبة فيرجى تقييمها. لن يستغرق ذلك سوى لحظة!
eu Jokoa gustatzen bazaizu, balora ezazu. Une bat besterik ez da!
be Калі гульня вам падабаецца, ацаніце яе. Гэта зойме ўсяго хвіліну!
bg Ако играта ви харесва, моля, оценете я. Отнема само миг!
ca Si t'agrada el joc, valora'l, si us plau. Només és un moment!
cs Jestli tě hra baví, ohodnoť ji prosím. Zabere to jen chvilku!
da Hvis du kan lide spillet, så giv det en bedømmelse. Det tager kun et øjeblik!
nl Vind je het spel leuk? Geef het dan een beoordeling. Het duurt maar even!
et Kui mäng sulle meeldib, palun hinda seda. See võtab vaid hetke!
fo Dámar tú spælið, so gev tí eina meting. Tað tekur bara eina løtu!
fi Jos pidät pelistä, arvioi se. Se vie vain hetken!
fr Si le jeu te plaît, donne-lui une note. Ça ne prend qu'un instant !
de Wenn dir das Spiel gefällt, bewerte es bitte. Es dauert nur einen Moment!
el Αν σου αρέσει το παιχνίδι, βαθμολόγησέ το. Παίρνει μόνο μια στιγμή!
he אם המשחק מוצא חן בעיניך, נשמח לדירוג. זה ייקח רק רגע!
hu Ha tetszik a játék, kérjük, értékeld. Csak egy pillanat!
is Ef þér líkar leikurinn, gefðu honum endilega einkunn. Það tekur bara augnablik!
id Kalau kamu suka gamenya, beri nilai ya. Hanya sebentar!
it Se il gioco ti piace, lascia una valutazione. Ci vuole solo un attimo!
ja 気に入ったら評価をお願いします。すぐに終わります！
ko 게임이 마음에 드셨다면 평가를 남겨 주세요. 잠깐이면 됩니다!
lv Ja spēle tev patīk, lūdzu, novērtē to. Tas aizņems tikai mirkli!
lt Jei žaidimas patinka, įvertinkite jį. Tai užtruks tik akimirką!
no Liker du spillet, så gi det gjerne en vurdering. Det tar bare et øyeblikk!
pl Jeśli gra ci się podoba, oceń ją. To zajmie tylko chwilę!
pt Se você gosta do jogo, avalie-o. Leva só um instante!
ro Dacă îți place jocul, te rugăm să îl evaluezi. Durează doar o clipă!
ru Если вам нравится игра, пожалуйста, оцените её. Это займёт всего минуту!
sh Ako ti se igra sviđa, molimo ocijeni je. Treba samo trenutak!
sk Ak ťa hra baví, ohodnoť ju, prosím. Zaberie to len chvíľku!
sl Če ti je igra všeč, jo oceni. Vzame le trenutek!
es Si te gusta el juego, valóralo, por favor. ¡Solo te llevará un momento!
sv Om du gillar spelet, ge det gärna ett betyg. Det tar bara ett ögonblick!
th ถ้าชอบเกมนี้ ช่วยให้คะแนนหน่อยนะ ใช้เวลาแค่ครู่เดียว!
tr Oyunu beğendiysen lütfen puan ver. Sadece bir dakikanı alır!
uk Якщо гра вам подобається, будь ласка, оцініть її. Це займе лише хвилину!
vi Nếu bạn thích trò chơi, hãy đánh giá nhé. Chỉ mất một chút thôi!
zh 如果你喜欢这款游戏，请给它评个分吧，只需片刻！
hi अगर आपको यह खेल पसंद है, तो कृपया इसे रेटिंग दें। बस एक पल लगेगा!
hk 如果你喜歡這款遊戲，請給它評分，只需一會兒！
tw 如果你喜歡這款遊戲，請給它評分，只需片刻！
hr Ako ti se igra sviđa, molimo ocijeni je. Treba samo trenutak!
ms Jika anda suka permainan ini, sila beri penilaian. Ia hanya mengambil masa seketika!
lb Wann dir d'Spill gefält, bewäert et w.e.g. Et dauert nëmmen ee Moment!
""")

T("_feedback", """
en Feedback
af Terugvoer
ar ملاحظات
eu Iritzia
be Водгук
bg Обратна връзка
ca Comentaris
cs Zpětná vazba
da Feedback
nl Feedback
et Tagasiside
fo Afturboðan
fi Palaute
fr Avis
de Feedback
el Σχόλια
he משוב
hu Visszajelzés
is Endurgjöf
id Masukan
it Commenti
ja フィードバック
ko 의견 보내기
lv Atsauksmes
lt Atsiliepimas
no Tilbakemelding
pl Opinia
pt Comentários
ro Părere
ru Отзыв
sh Povratna informacija
sk Spätná väzba
sl Povratne informacije
es Comentarios
sv Återkoppling
th ความคิดเห็น
tr Geri bildirim
uk Відгук
vi Góp ý
zh 意见反馈
hi प्रतिक्रिया
hk 意見回饋
tw 意見回饋
hr Povratna informacija
ms Maklum balas
lb Feedback
""")

T("_cancel", """
en Cancel
af Kanselleer
ar إلغاء
eu Utzi
be Скасаваць
bg Отказ
ca Cancel·la
cs Zrušit
da Annuller
nl Annuleren
et Loobu
fo Ógilda
fi Peruuta
fr Annuler
de Abbrechen
el Άκυρο
he ביטול
hu Mégse
is Hætta við
id Batal
it Annulla
ja キャンセル
ko 취소
lv Atcelt
lt Atšaukti
no Avbryt
pl Anuluj
pt Cancelar
ro Anulează
ru Отмена
sh Odustani
sk Zrušiť
sl Prekliči
es Cancelar
sv Avbryt
th ยกเลิก
tr İptal
uk Скасувати
vi Hủy
zh 取消
hi रद्द करें
hk 取消
tw 取消
hr Odustani
ms Batal
lb Ofbriechen
""")

T("_not_now", """
en Not now
af Nie nou nie
ar ليس الآن
eu Orain ez
be Не зараз
bg Не сега
ca Ara no
cs Teď ne
da Ikke nu
nl Niet nu
et Mitte praegu
fo Ikki nú
fi Ei nyt
fr Plus tard
de Nicht jetzt
el Όχι τώρα
he לא עכשיו
hu Most nem
is Ekki núna
id Nanti saja
it Non ora
ja 今はしない
ko 나중에
lv Ne tagad
lt Ne dabar
no Ikke nå
pl Nie teraz
pt Agora não
ro Nu acum
ru Не сейчас
sh Ne sada
sk Teraz nie
sl Ne zdaj
es Ahora no
sv Inte nu
th ไว้ทีหลัง
tr Şimdi değil
uk Не зараз
vi Để sau
zh 以后再说
hi अभी नहीं
hk 稍後再說
tw 以後再說
hr Ne sada
ms Bukan sekarang
lb Net elo
""")
# ---- the table's buttons and windows -----------------------------------------------------------

T("Yes", """
af Ja
ar نعم
eu Bai
be Так
bg Да
ca Sí
cs Ano
da Ja
nl Ja
et Jah
fo Ja
fi Kyllä
fr Oui
de Ja
el Ναι
he כן
hu Igen
is Já
id Ya
it Sì
ja はい
ko 예
lv Jā
lt Taip
no Ja
pl Tak
pt Sim
ro Da
ru Да
sh Da
sk Áno
sl Da
es Sí
sv Ja
th ใช่
tr Evet
uk Так
vi Có
zh 是
hi हाँ
hk 是
tw 是
hr Da
ms Ya
lb Jo
""")

T("No", """
af Nee
ar لا
eu Ez
be Не
bg Не
ca No
cs Ne
da Nej
nl Nee
et Ei
fo Nei
fi Ei
fr Non
de Nein
el Όχι
he לא
hu Nem
is Nei
id Tidak
it No
ja いいえ
ko 아니요
lv Nē
lt Ne
no Nei
pl Nie
pt Não
ro Nu
ru Нет
sh Ne
sk Nie
sl Ne
es No
sv Nej
th ไม่
tr Hayır
uk Ні
vi Không
zh 否
hi नहीं
hk 否
tw 否
hr Ne
ms Tidak
lb Neen
""")

T("Undo", """
af Ontdoen
ar تراجع
eu Desegin
be Адмяніць
bg Отмяна
ca Desfés
cs Zpět
da Fortryd
nl Ongedaan
et Võta tagasi
fo Angra
fi Kumoa
fr Annuler
de Zurück
el Αναίρεση
he ביטול מהלך
hu Vissza
is Afturkalla
id Urungkan
it Annulla
ja 一手戻す
ko 되돌리기
lv Atsaukt
lt Atšaukti
no Angre
pl Cofnij
pt Desfazer
ro Anulează
ru Отменить
sh Poništi
sk Späť
sl Razveljavi
es Deshacer
sv Ångra
th ย้อนกลับ
tr Geri al
uk Скасувати
vi Hoàn tác
zh 悔牌
hi पूर्ववत करें
hk 悔牌
tw 悔牌
hr Poništi
ms Buat asal
lb Réckgängeg
""")

T("Restart", """
af Begin oor
ar إعادة البدء
eu Berrabiarazi
be Пачаць зноў
bg Отначало
ca Reinicia
cs Znovu
da Start forfra
nl Opnieuw
et Alusta uuesti
fo Byrja umaftur
fi Aloita alusta
fr Recommencer
de Neu starten
el Από την αρχή
he התחל מחדש
hu Újrakezdés
is Byrja aftur
id Mulai ulang
it Ricomincia
ja やり直す
ko 다시 시작
lv Sākt no jauna
lt Pradėti iš naujo
no Start på nytt
pl Od nowa
pt Reiniciar
ro Reîncepe
ru Заново
sh Ispočetka
sk Znova
sl Znova
es Reiniciar
sv Börja om
th เริ่มใหม่
tr Yeniden başla
uk Заново
vi Chơi lại
zh 重新开始
hi फिर से शुरू करें
hk 重新開始
tw 重新開始
hr Ispočetka
ms Mula semula
lb Nei ufänken
""")

T("Transfer", """
af Gee aan
ar تحويل
eu Transferitu
be Перавесці
bg Прехвърли
ca Transfereix
cs Přehodit
da Send videre
nl Doorschuiven
et Anna edasi
fo Send víðari
fi Siirrä
fr Transférer
de Weiterschieben
el Μεταβίβαση
he העבר
hu Áttolás
is Senda áfram
id Oper
it Passa
ja パス回し
ko 넘기기
lv Pārsūtīt
lt Permesti
no Send videre
pl Przełóż
pt Transferir
ro Transferă
ru Перевести
sh Prebaci
sk Prehodiť
sl Prenesi
es Transferir
sv Skicka vidare
th โยนต่อ
tr Aktar
uk Перевести
vi Chuyển bài
zh 转移
hi आगे बढ़ाएँ
hk 轉移
tw 轉移
hr Prebaci
ms Pindah
lb Weiderginn
""")

T("Defend", """
af Verdedig
ar دفاع
eu Defendatu
be Адбіцца
bg Бий
ca Defensa't
cs Bránit
da Forsvar
nl Verdedigen
et Löö üle
fo Verj
fi Puolusta
fr Défendre
de Schlagen
el Άμυνα
he הגן
hu Ütés
is Verjast
id Bertahan
it Difenditi
ja 防御する
ko 방어하기
lv Aizsargāties
lt Mušti
no Forsvar
pl Broń się
pt Defender
ro Apără-te
ru Отбиться
sh Brani se
sk Brániť
sl Brani se
es Defender
sv Försvara
th ป้องกัน
tr Savun
uk Відбитися
vi Chặn bài
zh 防守
hi बचाव करें
hk 防守
tw 防守
hr Brani se
ms Bertahan
lb Verdeedegen
""")

T("Choose the card to beat", """
af Kies die kaart om te klop
ar اختر الورقة التي تريد ضربها
eu Aukeratu gainditu beharreko karta
be Выберыце карту, якую біць
bg Изберете картата, която да биете
ca Tria la carta que vols guanyar
cs Vyber kartu, kterou přebiješ
da Vælg det kort, der skal stikkes
nl Kies de kaart die je slaat
et Vali kaart, mida üle lüüa
fo Vel kortið, sum skal verjast
fi Valitse kortti, jonka kaadat
fr Choisis la carte à battre
de Wähle die Karte, die du schlägst
el Διάλεξε το φύλλο που θα κόψεις
he בחר את הקלף שאותו תכה
hu Válaszd ki, melyik lapot ütöd
is Veldu spilið sem á að taka
id Pilih kartu yang akan dikalahkan
it Scegli la carta da battere
ja 防御する相手のカードを選ぼう
ko 막을 카드를 고르세요
lv Izvēlies kārti, ko nosist
lt Pasirinkite kortą, kurią mušite
no Velg kortet du skal stikke
pl Wybierz kartę do pobicia
pt Escolha a carta a cobrir
ro Alege cartea pe care o bați
ru Выберите карту, которую бить
sh Odaberi kartu koju tučeš
sk Vyber kartu, ktorú prebiješ
sl Izberi karto, ki jo boš pobil
es Elige la carta que vas a cubrir
sv Välj kortet du ska sticka
th เลือกไพ่ที่จะป้องกัน
tr Keseceğin kartı seç
uk Виберіть карту, яку бити
vi Chọn lá bài cần chặn
zh 选择要压住的牌
hi वह पत्ता चुनें जिसे काटना है
hk 選擇要壓住的牌
tw 選擇要壓住的牌
hr Odaberi kartu koju tučeš
ms Pilih kad yang hendak dikalahkan
lb Wiel d'Kaart, déi s de schléis
""")

T("Leave the game? Your game is saved.", """
af Verlaat die spel? Jou spel is gestoor.
ar هل تريد مغادرة اللعبة؟ تم حفظ لعبتك.
eu Partidatik irten? Zure partida gorde da.
be Выйсці з гульні? Гульня захавана.
bg Да напуснете ли играта? Играта ви е запазена.
ca Vols sortir? La partida està desada.
cs Opustit hru? Hra je uložena.
da Forlad spillet? Dit spil er gemt.
nl Het spel verlaten? Je spel is opgeslagen.
et Lahkuda mängust? Mäng on salvestatud.
fo Fara úr spælinum? Spælið er goymt.
fi Poistutaanko pelistä? Peli on tallennettu.
fr Quitter la partie ? Ta partie est sauvegardée.
de Spiel verlassen? Dein Spiel ist gespeichert.
el Έξοδος από το παιχνίδι; Το παιχνίδι σου έχει αποθηκευτεί.
he לצאת מהמשחק? המשחק שלך נשמר.
hu Kilépsz? A játékállás mentve van.
is Hætta í leiknum? Leikurinn er vistaður.
id Keluar dari permainan? Permainanmu sudah disimpan.
it Uscire dalla partita? La partita è salvata.
ja ゲームを終了しますか？進行状況は保存されています。
ko 게임을 나가시겠습니까? 게임은 저장되어 있습니다.
lv Iziet no spēles? Spēle ir saglabāta.
lt Išeiti iš žaidimo? Žaidimas išsaugotas.
no Forlate spillet? Spillet ditt er lagret.
pl Wyjść z gry? Twoja gra jest zapisana.
pt Sair do jogo? Seu jogo está salvo.
ro Părăsești jocul? Jocul tău este salvat.
ru Выйти из игры? Игра сохранена.
sh Napustiti igru? Igra je spremljena.
sk Opustiť hru? Hra je uložená.
sl Zapustiš igro? Igra je shranjena.
es ¿Salir de la partida? Tu partida está guardada.
sv Lämna spelet? Ditt spel är sparat.
th ออกจากเกมไหม? เกมของคุณถูกบันทึกไว้แล้ว
tr Oyundan çıkılsın mı? Oyunun kaydedildi.
uk Вийти з гри? Гру збережено.
vi Rời ván chơi? Ván của bạn đã được lưu.
zh 要离开游戏吗？你的游戏已保存。
hi खेल छोड़ें? आपका खेल सहेजा गया है।
hk 要離開遊戲嗎？你的遊戲已儲存。
tw 要離開遊戲嗎？你的遊戲已儲存。
hr Napustiti igru? Igra je spremljena.
ms Tinggalkan permainan? Permainan anda telah disimpan.
lb D'Spill verloossen? Däi Spill ass gespäichert.
""")

T("Restart? This game counts as lost.", """
af Begin oor? Hierdie spel tel as 'n verlies.
ar هل تريد إعادة البدء؟ ستُحتسب هذه اللعبة خسارة.
eu Berriro hasi? Partida hau galdutzat joko da.
be Пачаць зноў? Гэтая гульня лічыцца прайгранай.
bg Отначало? Тази игра се брои за загубена.
ca Tornar a començar? Aquesta partida compta com a perduda.
cs Začít znovu? Tato hra se počítá jako prohraná.
da Start forfra? Dette spil tæller som tabt.
nl Opnieuw beginnen? Dit spel telt als verloren.
et Alustada uuesti? See mäng loetakse kaotatuks.
fo Byrja umaftur? Hetta spælið verður roknað sum tapt.
fi Aloitetaanko alusta? Tämä peli lasketaan hävityksi.
fr Recommencer ? Cette partie comptera comme perdue.
de Neu starten? Dieses Spiel zählt als verloren.
el Από την αρχή; Αυτό το παιχνίδι μετράει ως ήττα.
he להתחיל מחדש? המשחק הזה ייחשב כהפסד.
hu Újrakezded? Ez a játszma vereségnek számít.
is Byrja aftur? Þessi leikur telst tapaður.
id Mulai ulang? Permainan ini dihitung kalah.
it Ricominciare? Questa partita conta come persa.
ja やり直しますか？このゲームは負けとして記録されます。
ko 다시 시작할까요? 이 게임은 패배로 기록됩니다.
lv Sākt no jauna? Šī spēle tiks uzskatīta par zaudētu.
lt Pradėti iš naujo? Šis žaidimas bus laikomas pralaimėtu.
no Starte på nytt? Dette spillet teller som tapt.
pl Zacząć od nowa? Ta gra zostanie uznana za przegraną.
pt Reiniciar? Este jogo conta como derrota.
ro Reîncepi? Acest joc se consideră pierdut.
ru Начать заново? Эта игра будет засчитана как поражение.
sh Ispočetka? Ova igra se računa kao izgubljena.
sk Začať znova? Táto hra sa počíta ako prehraná.
sl Začneš znova? Ta igra šteje kot izgubljena.
es ¿Reiniciar? Esta partida contará como perdida.
sv Börja om? Det här spelet räknas som förlorat.
th เริ่มใหม่ไหม? เกมนี้จะนับว่าแพ้
tr Yeniden başlansın mı? Bu oyun kayıp sayılır.
uk Почати заново? Цю гру буде зараховано як поразку.
vi Chơi lại? Ván này sẽ tính là thua.
zh 要重新开始吗？本局将记为失败。
hi फिर से शुरू करें? यह खेल हार माना जाएगा।
hk 要重新開始嗎？本局將當作輸。
tw 要重新開始嗎？本局將記為落敗。
hr Ispočetka? Ova igra se računa kao izgubljena.
ms Mula semula? Permainan ini dikira kalah.
lb Nei ufänken? Dëst Spill gëllt als verluer.
""")

T("Next Game", """
af Volgende spel
ar اللعبة التالية
eu Hurrengo partida
be Наступная гульня
bg Следваща игра
ca Següent partida
cs Další hra
da Næste spil
nl Volgend spel
et Järgmine mäng
fo Næsta spæl
fi Seuraava peli
fr Partie suivante
de Nächstes Spiel
el Επόμενο παιχνίδι
he המשחק הבא
hu Következő játszma
is Næsti leikur
id Permainan berikutnya
it Partita successiva
ja 次のゲーム
ko 다음 게임
lv Nākamā spēle
lt Kitas žaidimas
no Neste spill
pl Następna gra
pt Próximo jogo
ro Jocul următor
ru Следующая игра
sh Sljedeća igra
sk Ďalšia hra
sl Naslednja igra
es Siguiente partida
sv Nästa spel
th เกมถัดไป
tr Sonraki oyun
uk Наступна гра
vi Ván tiếp theo
zh 下一局
hi अगला खेल
hk 下一局
tw 下一局
hr Sljedeća igra
ms Permainan seterusnya
lb Nächst Spill
""")


# ---- the settings screen: pages, sections and buttons ----------------------------------------

T("Settings", """
af Instellings
ar الإعدادات
eu Ezarpenak
be Налады
bg Настройки
ca Configuració
cs Nastavení
da Indstillinger
nl Instellingen
et Seaded
fo Stillingar
fi Asetukset
fr Réglages
de Einstellungen
el Ρυθμίσεις
he הגדרות
hu Beállítások
is Stillingar
id Pengaturan
it Impostazioni
ja 設定
ko 설정
lv Iestatījumi
lt Nustatymai
no Innstillinger
pl Ustawienia
pt Configurações
ro Setări
ru Настройки
sh Podešavanja
sk Nastavenia
sl Nastavitve
es Ajustes
sv Inställningar
th การตั้งค่า
tr Ayarlar
uk Налаштування
vi Cài đặt
zh 设置
hi सेटिंग्स
hk 設定
tw 設定
hr Postavke
ms Tetapan
lb Astellungen
""")

T("Back", """
af Terug
ar رجوع
eu Atzera
be Назад
bg Назад
ca Enrere
cs Zpět
da Tilbage
nl Terug
et Tagasi
fo Aftur
fi Takaisin
fr Retour
de Zurück
el Πίσω
he חזרה
hu Vissza
is Til baka
id Kembali
it Indietro
ja 戻る
ko 뒤로
lv Atpakaļ
lt Atgal
no Tilbake
pl Wstecz
pt Voltar
ro Înapoi
ru Назад
sh Nazad
sk Späť
sl Nazaj
es Atrás
sv Tillbaka
th กลับ
tr Geri
uk Назад
vi Quay lại
zh 返回
hi वापस
hk 返回
tw 返回
hr Natrag
ms Kembali
lb Zréck
""")

T("Default", """
af Verstek
ar الافتراضي
eu Lehenetsiak
be Па змаўчанні
bg По подразбиране
ca Per defecte
cs Výchozí
da Standard
nl Standaard
et Vaikimisi
fo Vanligt
fi Oletukset
fr Par défaut
de Standard
el Προεπιλογή
he ברירת מחדל
hu Alapértelmezett
is Sjálfgefið
id Bawaan
it Predefinite
ja 初期設定
ko 기본값
lv Noklusējums
lt Numatytieji
no Standard
pl Domyślne
pt Padrão
ro Implicit
ru По умолчанию
sh Podrazumevano
sk Predvolené
sl Privzeto
es Predeterminado
sv Standard
th ค่าเริ่มต้น
tr Varsayılan
uk За замовчуванням
vi Mặc định
zh 默认
hi डिफ़ॉल्ट
hk 預設
tw 預設
hr Zadano
ms Lalai
lb Standard
""")

T("Apply", """
af Pas toe
ar تطبيق
eu Aplikatu
be Ужыць
bg Приложи
ca Aplica
cs Použít
da Anvend
nl Toepassen
et Rakenda
fo Nýt
fi Käytä
fr Appliquer
de Übernehmen
el Εφαρμογή
he החל
hu Alkalmaz
is Nota
id Terapkan
it Applica
ja 適用
ko 적용
lv Lietot
lt Taikyti
no Bruk
pl Zastosuj
pt Aplicar
ro Aplică
ru Применить
sh Primeni
sk Použiť
sl Uporabi
es Aplicar
sv Verkställ
th ใช้
tr Uygula
uk Застосувати
vi Áp dụng
zh 应用
hi लागू करें
hk 套用
tw 套用
hr Primijeni
ms Guna
lb Iwwerhuelen
""")

T("Players", """
af Spelers
ar اللاعبون
eu Jokalariak
be Гульцы
bg Играчи
ca Jugadors
cs Hráči
da Spillere
nl Spelers
et Mängijad
fo Spælarar
fi Pelaajat
fr Joueurs
de Spieler
el Παίκτες
he שחקנים
hu Játékosok
is Leikmenn
id Pemain
it Giocatori
ja プレイヤー
ko 플레이어
lv Spēlētāji
lt Žaidėjai
no Spillere
pl Gracze
pt Jogadores
ro Jucători
ru Игроки
sh Igrači
sk Hráči
sl Igralci
es Jugadores
sv Spelare
th ผู้เล่น
tr Oyuncular
uk Гравці
vi Người chơi
zh 玩家
hi खिलाड़ी
hk 玩家
tw 玩家
hr Igrači
ms Pemain
lb Spiller
""")

T("Your name", """
af Jou naam
ar اسمك
eu Zure izena
be Ваша імя
bg Вашето име
ca El teu nom
cs Tvé jméno
da Dit navn
nl Je naam
et Sinu nimi
fo Títt navn
fi Nimesi
fr Ton nom
de Dein Name
el Το όνομά σου
he השם שלך
hu A neved
is Nafnið þitt
id Namamu
it Il tuo nome
ja あなたの名前
ko 내 이름
lv Tavs vārds
lt Jūsų vardas
no Navnet ditt
pl Twoje imię
pt Seu nome
ro Numele tău
ru Ваше имя
sh Tvoje ime
sk Tvoje meno
sl Tvoje ime
es Tu nombre
sv Ditt namn
th ชื่อของคุณ
tr Adın
uk Ваше ім'я
vi Tên của bạn
zh 你的名字
hi आपका नाम
hk 你的名字
tw 你的名字
hr Tvoje ime
ms Nama anda
lb Däin Numm
""")

T("Number of players", """
af Aantal spelers
ar عدد اللاعبين
eu Jokalari kopurua
be Колькасць гульцоў
bg Брой играчи
ca Nombre de jugadors
cs Počet hráčů
da Antal spillere
nl Aantal spelers
et Mängijate arv
fo Tal av spælarum
fi Pelaajien määrä
fr Nombre de joueurs
de Anzahl der Spieler
el Αριθμός παικτών
he מספר שחקנים
hu Játékosok száma
is Fjöldi leikmanna
id Jumlah pemain
it Numero di giocatori
ja プレイヤー数
ko 플레이어 수
lv Spēlētāju skaits
lt Žaidėjų skaičius
no Antall spillere
pl Liczba graczy
pt Número de jogadores
ro Numărul de jucători
ru Число игроков
sh Broj igrača
sk Počet hráčov
sl Število igralcev
es Número de jugadores
sv Antal spelare
th จำนวนผู้เล่น
tr Oyuncu sayısı
uk Кількість гравців
vi Số người chơi
zh 玩家人数
hi खिलाड़ियों की संख्या
hk 玩家人數
tw 玩家人數
hr Broj igrača
ms Bilangan pemain
lb Zuel vun de Spiller
""")

T("Opponents' names", """
af Teenstanders se name
ar أسماء الخصوم
eu Aurkarien izenak
be Імёны супернікаў
bg Имена на противниците
ca Noms dels rivals
cs Jména soupeřů
da Modstandernes navne
nl Namen van tegenstanders
et Vastaste nimed
fo Nøvn á mótspælarum
fi Vastustajien nimet
fr Noms des adversaires
de Namen der Gegner
el Ονόματα αντιπάλων
he שמות היריבים
hu Ellenfelek nevei
is Nöfn mótherja
id Nama lawan
it Nomi degli avversari
ja 対戦相手の名前
ko 상대 이름
lv Pretinieku vārdi
lt Varžovų vardai
no Motstandernes navn
pl Imiona przeciwników
pt Nomes dos adversários
ro Numele adversarilor
ru Имена соперников
sh Imena protivnika
sk Mená súperov
sl Imena nasprotnikov
es Nombres de los rivales
sv Motståndarnas namn
th ชื่อคู่แข่ง
tr Rakiplerin adları
uk Імена суперників
vi Tên đối thủ
zh 对手名字
hi विरोधियों के नाम
hk 對手名字
tw 對手名稱
hr Imena protivnika
ms Nama lawan
lb Nimm vun de Géigner
""")

T("Opponents' level", """
af Teenstanders se vlak
ar مستوى الخصوم
eu Aurkarien maila
be Узровень супернікаў
bg Ниво на противниците
ca Nivell dels rivals
cs Úroveň soupeřů
da Modstandernes niveau
nl Niveau van tegenstanders
et Vastaste tase
fo Stig hjá mótspælarum
fi Vastustajien taso
fr Niveau des adversaires
de Stärke der Gegner
el Επίπεδο αντιπάλων
he רמת היריבים
hu Ellenfelek szintje
is Styrkur mótherja
id Tingkat lawan
it Livello degli avversari
ja 対戦相手の強さ
ko 상대 난이도
lv Pretinieku līmenis
lt Varžovų lygis
no Motstandernes nivå
pl Poziom przeciwników
pt Nível dos adversários
ro Nivelul adversarilor
ru Уровень соперников
sh Nivo protivnika
sk Úroveň súperov
sl Raven nasprotnikov
es Nivel de los rivales
sv Motståndarnas nivå
th ระดับคู่แข่ง
tr Rakiplerin seviyesi
uk Рівень суперників
vi Cấp độ đối thủ
zh 对手水平
hi विरोधियों का स्तर
hk 對手水平
tw 對手程度
hr Razina protivnika
ms Tahap lawan
lb Niveau vun de Géigner
""")

T("Easy", """
af Maklik
ar سهل
eu Erraza
be Лёгкі
bg Лесно
ca Fàcil
cs Snadná
da Let
nl Makkelijk
et Lihtne
fo Lætt
fi Helppo
fr Facile
de Leicht
el Εύκολο
he קל
hu Könnyű
is Auðvelt
id Mudah
it Facile
ja やさしい
ko 쉬움
lv Viegls
lt Lengvas
no Lett
pl Łatwy
pt Fácil
ro Ușor
ru Лёгкий
sh Lako
sk Ľahká
sl Lahko
es Fácil
sv Lätt
th ง่าย
tr Kolay
uk Легкий
vi Dễ
zh 简单
hi आसान
hk 簡單
tw 簡單
hr Lako
ms Mudah
lb Einfach
""")

T("Normal", """
af Normaal
ar متوسط
eu Normala
be Звычайны
bg Нормално
ca Normal
cs Normální
da Normal
nl Normaal
et Tavaline
fo Vanligt
fi Normaali
fr Normal
de Normal
el Κανονικό
he רגיל
hu Közepes
is Venjulegt
id Normal
it Normale
ja ふつう
ko 보통
lv Normāls
lt Vidutinis
no Normal
pl Normalny
pt Normal
ro Normal
ru Средний
sh Normalno
sk Normálna
sl Običajno
es Normal
sv Normal
th ปานกลาง
tr Normal
uk Середній
vi Thường
zh 普通
hi सामान्य
hk 普通
tw 普通
hr Normalno
ms Biasa
lb Normal
""")

T("Hard", """
af Moeilik
ar صعب
eu Zaila
be Складаны
bg Трудно
ca Difícil
cs Těžká
da Svær
nl Moeilijk
et Raske
fo Torført
fi Vaikea
fr Difficile
de Schwer
el Δύσκολο
he קשה
hu Nehéz
is Erfitt
id Sulit
it Difficile
ja むずかしい
ko 어려움
lv Grūts
lt Sunkus
no Vanskelig
pl Trudny
pt Difícil
ro Greu
ru Сложный
sh Teško
sk Ťažká
sl Težko
es Difícil
sv Svår
th ยาก
tr Zor
uk Складний
vi Khó
zh 困难
hi कठिन
hk 困難
tw 困難
hr Teško
ms Sukar
lb Schwéier
""")

T("Your luck", """
af Jou geluk
ar حظك
eu Zure zortea
be Ваша ўдача
bg Вашият късмет
ca La teva sort
cs Tvé štěstí
da Dit held
nl Je geluk
et Sinu õnn
fo Tín lukka
fi Onnesi
fr Ta chance
de Dein Glück
el Η τύχη σου
he המזל שלך
hu A szerencséd
is Heppnin þín
id Keberuntunganmu
it La tua fortuna
ja あなたの運
ko 내 운
lv Tava veiksme
lt Jūsų sėkmė
no Flaksen din
pl Twoje szczęście
pt Sua sorte
ro Norocul tău
ru Ваша удача
sh Tvoja sreća
sk Tvoje šťastie
sl Tvoja sreča
es Tu suerte
sv Din tur
th โชคของคุณ
tr Şansın
uk Ваша удача
vi Vận may của bạn
zh 你的运气
hi आपकी किस्मत
hk 你的運氣
tw 你的運氣
hr Tvoja sreća
ms Nasib anda
lb Däi Gléck
""")

T("Bad", """
af Sleg
ar سيئ
eu Txarra
be Дрэнная
bg Лош
ca Dolenta
cs Špatné
da Dårligt
nl Slecht
et Halb
fo Ring
fi Huono
fr Mauvaise
de Schlecht
el Κακή
he רע
hu Rossz
is Slæm
id Buruk
it Scarsa
ja 悪い
ko 나쁨
lv Slikta
lt Bloga
no Dårlig
pl Słabe
pt Ruim
ro Slab
ru Плохая
sh Loša
sk Zlé
sl Slaba
es Mala
sv Dålig
th แย่
tr Kötü
uk Погана
vi Xui
zh 差
hi खराब
hk 差
tw 差
hr Loša
ms Buruk
lb Schlecht
""")

T("Fair", """
af Regverdig
ar عادل
eu Zuzena
be Сумленная
bg Честен
ca Justa
cs Férové
da Fair
nl Eerlijk
et Aus
fo Rættvís
fi Reilu
fr Équitable
de Fair
el Δίκαιη
he הוגן
hu Igazságos
is Sanngjörn
id Adil
it Equa
ja 公平
ko 공정
lv Godīga
lt Sąžininga
no Rettferdig
pl Uczciwe
pt Justa
ro Corect
ru Честная
sh Poštena
sk Férové
sl Poštena
es Justa
sv Rättvis
th ยุติธรรม
tr Adil
uk Чесна
vi Công bằng
zh 公平
hi निष्पक्ष
hk 公平
tw 公平
hr Poštena
ms Adil
lb Fair
""")

T("Good", """
af Goed
ar جيد
eu Ona
be Добрая
bg Добър
ca Bona
cs Dobré
da Godt
nl Goed
et Hea
fo Góð
fi Hyvä
fr Bonne
de Gut
el Καλή
he טוב
hu Jó
is Góð
id Bagus
it Buona
ja 良い
ko 좋음
lv Laba
lt Gera
no God
pl Dobre
pt Boa
ro Bun
ru Хорошая
sh Dobra
sk Dobré
sl Dobra
es Buena
sv Bra
th ดี
tr İyi
uk Добра
vi Hên
zh 好
hi अच्छी
hk 好
tw 好
hr Dobra
ms Baik
lb Gutt
""")
T("Cards", """
af Kaarte
ar الأوراق
eu Kartak
be Карты
bg Карти
ca Cartes
cs Karty
da Kort
nl Kaarten
et Kaardid
fo Kort
fi Kortit
fr Cartes
de Karten
el Φύλλα
he קלפים
hu Lapok
is Spil
id Kartu
it Carte
ja カード
ko 카드
lv Kārtis
lt Kortos
no Kort
pl Karty
pt Cartas
ro Cărți
ru Карты
sh Karte
sk Karty
sl Karte
es Cartas
sv Kort
th ไพ่
tr Kartlar
uk Карти
vi Lá bài
zh 牌
hi पत्ते
hk 牌
tw 牌
hr Karte
ms Kad
lb Kaarten
""")

T("Deck", """
af Pak kaarte
ar الرزمة
eu Sorta
be Калода
bg Тесте
ca Baralla
cs Balíček
da Kortspil
nl Kaartspel
et Kaardipakk
fo Kortspæl
fi Pakka
fr Jeu de cartes
de Kartenspiel
el Τράπουλα
he חפיסה
hu Pakli
is Spilastokkur
id Dek
it Mazzo
ja デッキ
ko 덱
lv Kāršu kava
lt Kaladė
no Kortstokk
pl Talia
pt Baralho
ro Pachet
ru Колода
sh Špil
sk Balíček
sl Kupček
es Baraja
sv Kortlek
th สำรับไพ่
tr Deste
uk Колода
vi Bộ bài
zh 牌组
hi ताश की गड्डी
hk 牌組
tw 牌組
hr Špil
ms Dek
lb Kaartespill
""")

T("Deal cards mode", """
af Aanvul van kaarte
ar طريقة سحب الأوراق
eu Kartak hartzeko modua
be Дабор карт
bg Изтегляне на карти
ca Mode de robar cartes
cs Dobírání karet
da Træk af kort
nl Kaarten bijnemen
et Kaartide juurde võtmine
fo Kort tikin upp aftur
fi Korttien nosto
fr Pioche des cartes
de Nachziehen
el Τράβηγμα φύλλων
he משיכת קלפים
hu Lapok húzása
is Spilum bætt við
id Cara ambil kartu
it Pesca delle carte
ja カードの補充
ko 카드 보충 방식
lv Kāršu ņemšana
lt Kortų traukimas
no Trekking av kort
pl Dobieranie kart
pt Compra de cartas
ro Tragerea cărților
ru Добор карт
sh Vučenje karata
sk Doberanie kariet
sl Vlečenje kart
es Robo de cartas
sv Dra kort
th การจั่วไพ่
tr Kart çekme
uk Добір карт
vi Cách rút bài
zh 补牌方式
hi पत्ते उठाने का तरीका
hk 補牌方式
tw 補牌方式
hr Vučenje karata
ms Cara ambil kad
lb Kaarten nozéien
""")

T("Hand order", """
af Volgorde van die hand
ar ترتيب اليد
eu Eskuaren ordena
be Парадак карт у руцэ
bg Подредба на ръката
ca Ordre de la mà
cs Řazení karet v ruce
da Rækkefølge på hånden
nl Volgorde van de hand
et Käe järjestus
fo Raðfylgja á hondini
fi Käden järjestys
fr Ordre de la main
de Sortierung der Hand
el Σειρά φύλλων στο χέρι
he סדר הקלפים ביד
hu Lapok sorrendje
is Röðun á hendi
id Urutan kartu di tangan
it Ordine della mano
ja 手札の並び
ko 손패 정렬
lv Kāršu secība rokā
lt Kortų tvarka rankoje
no Rekkefølge på hånden
pl Kolejność kart w ręce
pt Ordem da mão
ro Ordinea cărților în mână
ru Порядок карт в руке
sh Redoslijed karata u ruci
sk Poradie kariet v ruke
sl Vrstni red kart v roki
es Orden de la mano
sv Ordning på handen
th การเรียงไพ่ในมือ
tr Eldeki kartların sırası
uk Порядок карт у руці
vi Sắp xếp bài trên tay
zh 手牌排序
hi हाथ के पत्तों का क्रम
hk 手牌排序
tw 手牌排序
hr Redoslijed karata u ruci
ms Susunan kad di tangan
lb Reiefolleg vun der Hand
""")

T("After a lost game, first", """
af Na 'n verlore spel begin eerste
ar بعد الخسارة يبدأ أولًا
eu Galdutako partidaren ondoren, lehena
be Пасля прайгранай гульні першы ходзіць
bg След загубена игра пръв играе
ca Després d'una derrota, comença
cs Po prohrané hře začíná
da Efter et tabt spil starter
nl Na een verloren spel begint
et Pärast kaotatud mängu alustab
fo Eftir eitt tapt spæl byrjar
fi Hävityn pelin jälkeen aloittaa
fr Après une défaite, commence
de Nach einer Niederlage beginnt
el Μετά από ήττα ξεκινά
he אחרי משחק שהפסדת מתחיל
hu Vesztes játszma után kezd
is Eftir tapaðan leik byrjar
id Setelah kalah, yang mulai duluan
it Dopo una sconfitta inizia
ja 負けた次のゲームの先攻
ko 패배 후 먼저 시작하는 사람
lv Pēc zaudētas spēles sāk
lt Po pralaimėto žaidimo pradeda
no Etter et tapt spill begynner
pl Po przegranej zaczyna
pt Depois de uma derrota, começa
ro După un joc pierdut începe
ru После проигрыша первым ходит
sh Posle izgubljene igre prvi igra
sk Po prehranej hre začína
sl Po izgubljeni igri začne
es Tras una derrota, empieza
sv Efter ett förlorat spel börjar
th หลังแพ้ ผู้เริ่มก่อนคือ
tr Kaybedilen oyundan sonra ilk oynayan
uk Після програшу першим ходить
vi Sau ván thua, người đi trước là
zh 输局后先出牌的是
hi हारे हुए खेल के बाद पहले चलेगा
hk 輸局後先出牌的是
tw 輸局後先出牌的是
hr Nakon izgubljene igre prvi igra
ms Selepas kalah, yang mula dahulu
lb No engem verluerene Spill fänkt un
""")

T("After the loser", """
af Die speler ná die verloorder
ar اللاعب بعد الخاسر
eu Galtzailearen ondorengoa
be Наступны пасля таго, хто прайграў
bg Следващият след загубилия
ca El jugador després del perdedor
cs Hráč po poraženém
da Spilleren efter taberen
nl De speler na de verliezer
et Kaotajale järgnev mängija
fo Spælarin eftir tapsmannin
fi Häviäjää seuraava
fr Le joueur après le perdant
de Der Spieler nach dem Verlierer
el Ο παίκτης μετά τον χαμένο
he השחקן שאחרי המפסיד
hu A vesztes utáni játékos
is Leikmaðurinn á eftir taparanum
id Pemain setelah yang kalah
it Il giocatore dopo il perdente
ja 負けた人の次の人
ko 패자의 다음 사람
lv Spēlētājs pēc zaudētāja
lt Žaidėjas po pralaimėjusiojo
no Spilleren etter taperen
pl Gracz po przegranym
pt O jogador depois do perdedor
ro Jucătorul de după cel care a pierdut
ru Следующий за проигравшим
sh Igrač posle gubitnika
sk Hráč po porazenom
sl Igralec za poražencem
es El jugador tras el perdedor
sv Spelaren efter förloraren
th ผู้เล่นถัดจากผู้แพ้
tr Kaybedenden sonraki oyuncu
uk Наступний після того, хто програв
vi Người ngồi sau người thua
zh 输家的下家
hi हारने वाले के बाद वाला
hk 輸家的下家
tw 輸家的下家
hr Igrač nakon gubitnika
ms Pemain selepas yang kalah
lb De Spiller nom Verléierer
""")

T("Before the loser", """
af Die speler voor die verloorder
ar اللاعب قبل الخاسر
eu Galtzailearen aurrekoa
be Той, хто перад тым, хто прайграў
bg Играчът преди загубилия
ca El jugador abans del perdedor
cs Hráč před poraženým
da Spilleren før taberen
nl De speler vóór de verliezer
et Kaotajale eelnev mängija
fo Spælarin undan tapsmanninum
fi Häviäjää edeltävä
fr Le joueur avant le perdant
de Der Spieler vor dem Verlierer
el Ο παίκτης πριν από τον χαμένο
he השחקן שלפני המפסיד
hu A vesztes előtti játékos
is Leikmaðurinn á undan taparanum
id Pemain sebelum yang kalah
it Il giocatore prima del perdente
ja 負けた人の前の人
ko 패자의 앞 사람
lv Spēlētājs pirms zaudētāja
lt Žaidėjas prieš pralaimėjusįjį
no Spilleren før taperen
pl Gracz przed przegranym
pt O jogador antes do perdedor
ro Jucătorul dinaintea celui care a pierdut
ru Сидящий перед проигравшим
sh Igrač pre gubitnika
sk Hráč pred porazeným
sl Igralec pred poražencem
es El jugador antes del perdedor
sv Spelaren före förloraren
th ผู้เล่นก่อนหน้าผู้แพ้
tr Kaybedenden önceki oyuncu
uk Той, хто сидить перед тим, хто програв
vi Người ngồi trước người thua
zh 输家的上家
hi हारने वाले से पहले वाला
hk 輸家的上家
tw 輸家的上家
hr Igrač prije gubitnika
ms Pemain sebelum yang kalah
lb De Spiller virum Verléierer
""")

T("Attack and defence", """
af Aanval en verdediging
ar الهجوم والدفاع
eu Erasoa eta defentsa
be Атака і абарона
bg Атака и защита
ca Atac i defensa
cs Útok a obrana
da Angreb og forsvar
nl Aanval en verdediging
et Rünnak ja kaitse
fo Álop og verja
fi Hyökkäys ja puolustus
fr Attaque et défense
de Angriff und Verteidigung
el Επίθεση και άμυνα
he התקפה והגנה
hu Támadás és védekezés
is Sókn og vörn
id Serangan dan pertahanan
it Attacco e difesa
ja 攻撃と防御
ko 공격과 방어
lv Uzbrukums un aizsardzība
lt Puolimas ir gynyba
no Angrep og forsvar
pl Atak i obrona
pt Ataque e defesa
ro Atac și apărare
ru Атака и защита
sh Napad i odbrana
sk Útok a obrana
sl Napad in obramba
es Ataque y defensa
sv Anfall och försvar
th การโจมตีและการป้องกัน
tr Saldırı ve savunma
uk Атака і захист
vi Tấn công và phòng thủ
zh 进攻与防守
hi हमला और बचाव
hk 進攻與防守
tw 進攻與防守
hr Napad i obrana
ms Serangan dan pertahanan
lb Ugrëff a Verdeedegung
""")

T("Only neighbours attack", """
af Net bure val aan
ar الهجوم للجيران فقط
eu Ondokoek bakarrik erasotzen dute
be Атакуюць толькі суседзі
bg Атакуват само съседите
ca Només ataquen els veïns
cs Útočí jen sousedé
da Kun naboer angriber
nl Alleen buren vallen aan
et Ründavad ainult naabrid
fo Bara grannar leypa á
fi Vain naapurit hyökkäävät
fr Seuls les voisins attaquent
de Nur Nachbarn greifen an
el Επιτίθενται μόνο οι διπλανοί
he רק השכנים תוקפים
hu Csak a szomszédok támadnak
is Aðeins nágrannar sækja
id Hanya tetangga yang menyerang
it Attaccano solo i vicini
ja 隣の人だけが攻撃できる
ko 이웃만 공격
lv Uzbrūk tikai kaimiņi
lt Puola tik kaimynai
no Bare naboer angriper
pl Atakują tylko sąsiedzi
pt Só os vizinhos atacam
ro Atacă doar vecinii
ru Подкидывают только соседи
sh Napadaju samo susedi
sk Útočia len susedia
sl Napadajo samo sosedje
es Solo atacan los vecinos
sv Bara grannar anfaller
th โจมตีได้เฉพาะผู้เล่นข้างเคียง
tr Yalnızca komşular saldırır
uk Підкидають лише сусіди
vi Chỉ người ngồi cạnh được đánh
zh 只有相邻玩家可以进攻
hi केवल पड़ोसी हमला करें
hk 只有相鄰玩家可以進攻
tw 只有相鄰玩家可以進攻
hr Napadaju samo susjedi
ms Hanya jiran menyerang
lb Nëmmen d'Noperen gräifen un
""")

T("Transfer in the first bout", """
af Oordrag in die eerste rondte
ar التحويل في الجولة الأولى
eu Transferentzia lehen txandan
be Перавод у першым раўндзе
bg Прехвърляне в първия рунд
ca Transferència a la primera ronda
cs Přehazování v prvním kole
da Send videre i første runde
nl Doorschuiven in de eerste ronde
et Edasiandmine esimeses voorus
fo Víðarisending í fyrsta umfari
fi Siirto ensimmäisellä kierroksella
fr Transfert au premier tour
de Weiterschieben in der ersten Runde
el Μεταβίβαση στον πρώτο γύρο
he העברה בסיבוב הראשון
hu Áttolás az első körben
is Framsending í fyrstu umferð
id Oper di ronde pertama
it Passaggio al primo turno
ja 最初の攻防でのパス回し
ko 첫 라운드에서 넘기기
lv Pārsūtīšana pirmajā kārtā
lt Permetimas pirmame ture
no Videresending i første runde
pl Przekładanie w pierwszej turze
pt Transferir na primeira rodada
ro Transfer în prima rundă
ru Перевод в первом отбое
sh Prebacivanje u prvoj rundi
sk Prehadzovanie v prvom kole
sl Prenos v prvem krogu
es Transferir en la primera ronda
sv Skicka vidare i första rundan
th โยนต่อในรอบแรก
tr İlk elde aktarma
uk Переведення в першому відбої
vi Chuyển bài ở lượt đầu
zh 第一轮允许转移
hi पहले दौर में आगे बढ़ाना
hk 第一輪允許轉移
tw 第一輪允許轉移
hr Prebacivanje u prvoj rundi
ms Pindah pada pusingan pertama
lb Weiderginn an der éischter Ronn
""")

T("At most six attack cards", """
af Hoogstens ses aanvalskaarte
ar ست أوراق هجوم على الأكثر
eu Gehienez sei eraso-karta
be Не больш за шэсць карт у атацы
bg Най-много шест карти за атака
ca Com a màxim sis cartes d'atac
cs Nejvýše šest útočných karet
da Højst seks angrebskort
nl Hoogstens zes aanvalskaarten
et Kõige rohkem kuus ründekaarti
fo Í mesta lagi seks álopskort
fi Enintään kuusi hyökkäyskorttia
fr Six cartes d'attaque au plus
de Höchstens sechs Angriffskarten
el Έως έξι φύλλα επίθεσης
he לכל היותר שישה קלפי התקפה
hu Legfeljebb hat támadó lap
is Mest sex sóknarspil
id Paling banyak enam kartu serangan
it Al massimo sei carte d'attacco
ja 攻撃カードは最大6枚
ko 공격 카드는 최대 6장
lv Ne vairāk kā sešas uzbrukuma kārtis
lt Daugiausia šešios puolimo kortos
no Høyst seks angrepskort
pl Najwyżej sześć kart w ataku
pt No máximo seis cartas de ataque
ro Cel mult șase cărți de atac
ru Не больше шести карт в атаке
sh Najviše šest karata u napadu
sk Najviac šesť útočných kariet
sl Največ šest kart v napadu
es Como máximo seis cartas de ataque
sv Högst sex anfallskort
th ไพ่โจมตีได้ไม่เกินหกใบ
tr En fazla altı saldırı kartı
uk Не більше шести карт в атаці
vi Tối đa sáu lá tấn công
zh 进攻牌最多六张
hi अधिकतम छह हमले के पत्ते
hk 進攻牌最多六張
tw 進攻牌最多六張
hr Najviše šest karata u napadu
ms Paling banyak enam kad serangan
lb Héchstens sechs Ugrëffskaarten
""")

T("At most five in the first bout", """
af Hoogstens vyf in die eerste rondte
ar خمس أوراق على الأكثر في الجولة الأولى
eu Gehienez bost lehen txandan
be Не больш за пяць у першым раўндзе
bg Най-много пет в първия рунд
ca Com a màxim cinc a la primera ronda
cs Nejvýše pět v prvním kole
da Højst fem i første runde
nl Hoogstens vijf in de eerste ronde
et Esimeses voorus kõige rohkem viis
fo Í mesta lagi fimm í fyrsta umfari
fi Ensimmäisellä kierroksella enintään viisi
fr Cinq au plus au premier tour
de Höchstens fünf in der ersten Runde
el Έως πέντε στον πρώτο γύρο
he לכל היותר חמישה בסיבוב הראשון
hu Az első körben legfeljebb öt
is Mest fimm í fyrstu umferð
id Paling banyak lima di ronde pertama
it Al massimo cinque al primo turno
ja 最初の攻防は最大5枚
ko 첫 라운드는 최대 5장
lv Pirmajā kārtā ne vairāk kā piecas
lt Pirmame ture daugiausia penkios
no Høyst fem i første runde
pl Najwyżej pięć w pierwszej turze
pt No máximo cinco na primeira rodada
ro Cel mult cinci în prima rundă
ru Не больше пяти в первом отбое
sh Najviše pet u prvoj rundi
sk Najviac päť v prvom kole
sl Največ pet v prvem krogu
es Como máximo cinco en la primera ronda
sv Högst fem i första rundan
th รอบแรกไม่เกินห้าใบ
tr İlk elde en fazla beş
uk Не більше п'яти в першому відбої
vi Lượt đầu tối đa năm lá
zh 第一轮最多五张
hi पहले दौर में अधिकतम पाँच
hk 第一輪最多五張
tw 第一輪最多五張
hr Najviše pet u prvoj rundi
ms Paling banyak lima pada pusingan pertama
lb Héchstens fënnef an der éischter Ronn
""")

T("No more cards after a take", """
af Geen kaarte meer ná 'n opvat nie
ar لا أوراق إضافية بعد الأخذ
eu Hartu ondoren ez da kartarik gehiago
be Пасля ўзятку больш не падкідваюць
bg Без подхвърляне след вземане
ca Cap carta més després d'agafar
cs Po sebrání už nic nepřihazovat
da Ingen flere kort efter et træk
nl Geen kaarten meer na pakken
et Pärast võtmist enam juurde ei käida
fo Eingi fleiri kort eftir at tikið er
fi Ei lisäkortteja ottamisen jälkeen
fr Plus de cartes après une prise
de Keine Karten mehr nach dem Aufnehmen
el Όχι άλλα φύλλα αφού πάρει
he אין עוד קלפים אחרי לקיחה
hu Felvétel után nincs több lap
is Engin fleiri spil eftir töku
id Tidak ada kartu tambahan setelah ambil
it Nessuna carta dopo una presa
ja 取った後は追加できない
ko 가져간 후에는 더 못 냄
lv Pēc paņemšanas vairs nepieliek
lt Po paėmimo daugiau nemeta
no Ingen flere kort etter at noen tar
pl Po wzięciu nie dorzuca się
pt Sem mais cartas depois de pegar
ro Nicio carte după ce se iau cărțile
ru После «беру» не подкидывают
sh Nema više karata posle uzimanja
sk Po zobratí už nič neprihadzovať
sl Po jemanju ni več kart
es No se añaden cartas tras recoger
sv Inga fler kort efter att någon tar
th ไม่เพิ่มไพ่หลังรับไพ่
tr Alındıktan sonra kart eklenmez
uk Після «беру» не підкидають
vi Không đánh thêm sau khi nhận bài
zh 收牌后不能再添牌
hi उठाने के बाद और पत्ते नहीं
hk 收牌後不能再加牌
tw 收牌後不能再加牌
hr Nema više karata nakon uzimanja
ms Tiada kad lagi selepas ambil
lb Keng Kaarte méi nom Huelen
""")
T("Trumps", """
af Troewe
ar الأوراق الرابحة
eu Triunfoak
be Козыры
bg Козове
ca Triomfs
cs Trumfy
da Trumfer
nl Troeven
et Trumbid
fo Trumfar
fi Valtit
fr Atouts
de Trümpfe
el Ατού
he קלפים שליטים
hu Aduk
is Tromp
id Truf
it Briscole
ja 切り札
ko 트럼프
lv Trumpji
lt Koziriai
no Trumfer
pl Atuty
pt Trunfos
ro Atuuri
ru Козыри
sh Aduti
sk Tromfy
sl Aduti
es Triunfos
sv Trumf
th ไพ่ทรัมป์
tr Kozlar
uk Козирі
vi Chất chủ
zh 王牌
hi तुरुप
hk 王牌
tw 王牌
hr Aduti
ms Truf
lb Trümp
""")

T("Diamonds are always trump", """
af Ruite is altyd troef
ar الديناري دائمًا رابحة
eu Diamanteak beti triunfo
be Бубны заўсёды козыры
bg Каро винаги е коз
ca Els diamants sempre són triomf
cs Káry jsou vždy trumf
da Ruder er altid trumf
nl Ruiten is altijd troef
et Ruutu on alati trump
fo Rútur eru altíð trumfur
fi Ruutu on aina valtti
fr Le carreau est toujours atout
de Karo ist immer Trumpf
el Το καρό είναι πάντα ατού
he יהלום תמיד שליט
hu A káró mindig adu
is Tígull er alltaf tromp
id Wajik selalu truf
it I quadri sono sempre briscola
ja 常にダイヤが切り札
ko 다이아몬드가 항상 트럼프
lv Kārvis vienmēr ir trumpis
lt Būgnai visada koziris
no Ruter er alltid trumf
pl Karo zawsze atutem
pt Ouros são sempre trunfo
ro Caroul este mereu atu
ru Бубны всегда козыри
sh Karo je uvek adut
sk Káry sú vždy tromf
sl Kara so vedno adut
es Los diamantes siempre son triunfo
sv Ruter är alltid trumf
th ข้าวหลามตัดเป็นทรัมป์เสมอ
tr Karo her zaman koz
uk Бубни завжди козирі
vi Rô luôn là chất chủ
zh 方块永远是王牌
hi ईंट हमेशा तुरुप
hk 階磚永遠是王牌
tw 方塊永遠是王牌
hr Karo je uvijek adut
ms Daiman sentiasa truf
lb Karo ass ëmmer Trumpf
""")

T("Spades only by spades", """
af Skoppens slegs met skoppens
ar البستوني يُضرب بالبستوني فقط
eu Pikak pikekin bakarrik
be Віны б'юцца толькі вінамі
bg Пика се бие само с пика
ca Piques només amb piques
cs Piky jen pikami
da Spar kun med spar
nl Schoppen alleen met schoppen
et Potti ainult potiga
fo Spaðar bara við spaðum
fi Pata vain padalla
fr Pique battu seulement par pique
de Pik nur mit Pik
el Μπαστούνι μόνο με μπαστούνι
he עלה רק בעלה
hu Pikket csak pikkel
is Spaði aðeins með spaða
id Sekop hanya dengan sekop
it Picche solo con picche
ja スペードはスペードでしか防げない
ko 스페이드는 스페이드로만
lv Pīķus sit tikai ar pīķiem
lt Vynai mušami tik vynais
no Spar bare med spar
pl Piki tylko pikami
pt Espadas só com espadas
ro Pica doar cu pică
ru Пики бьются только пиками
sh Pik samo pikom
sk Piky len pikami
sl Piki samo s piki
es Picas solo con picas
sv Spader bara med spader
th โพดำป้องกันได้ด้วยโพดำเท่านั้น
tr Maça yalnızca maçayla
uk Вини б'ються лише винами
vi Bích chỉ chặn bằng bích
zh 黑桃只能用黑桃压
hi हुकुम को केवल हुकुम से काटें
hk 葵扇只可用葵扇壓
tw 黑桃只能用黑桃壓
hr Pik samo pikom
ms Sped hanya dengan sped
lb Pik nëmme mat Pik
""")

T("A spade turned up", """
af 'n Omgedraaide skoppens
ar ورقة بستوني مكشوفة
eu Piken bat agerian
be Калі адкрыліся віны
bg Обърната пика
ca Si surt una pica
cs Otočená pika
da Et vendt spar
nl Een opengedraaide schoppen
et Avatud poti
fo Ein vendur spaði
fi Käännetty pata
fr Un pique retourné
de Ein aufgedeckter Pik
el Ανοιχτό μπαστούνι
he עלה שנחשף
hu Felfordított pikk
is Spaði sem snýr upp
id Sekop yang terbuka
it Una picca scoperta
ja めくれたスペード
ko 공개된 스페이드
lv Atklāts pīķis
lt Atverstas vynas
no En snudd spar
pl Odkryty pik
pt Uma espada virada
ro O pică întoarsă
ru Если открылась пика
sh Okrenut pik
sk Otočená pika
sl Odkrit pik
es Una pica descubierta
sv En uppvänd spader
th เมื่อเปิดได้โพดำ
tr Açılan bir maça
uk Якщо відкрилася вина
vi Lá bích được lật
zh 翻出黑桃时
hi खुला हुकुम
hk 翻出葵扇時
tw 翻出黑桃時
hr Okrenut pik
ms Sped yang terbuka
lb En opgedeckte Pik
""")

T("Never turned up", """
af Word nooit omgedraai nie
ar لا تُكشف أبدًا
eu Ez da inoiz agertzen
be Ніколі не адкрываецца
bg Никога не се обръща
ca No surt mai
cs Nikdy se neotočí
da Vendes aldrig
nl Wordt nooit opengedraaid
et Ei avata kunagi
fo Verður ongantíð vendur
fi Ei koskaan käännetä
fr N'est jamais retourné
de Wird nie aufgedeckt
el Δεν ανοίγει ποτέ
he לעולם לא נחשף
hu Sosem fordul fel
is Snýr aldrei upp
id Tidak pernah dibuka
it Non viene mai scoperta
ja めくらない
ko 공개하지 않음
lv Nekad netiek atklāts
lt Niekada neatverčiamas
no Snus aldri
pl Nigdy nie jest odkrywany
pt Nunca é virada
ro Nu se întoarce niciodată
ru Никогда не открывается
sh Nikad se ne okreće
sk Nikdy sa neotočí
sl Nikoli ni odkrit
es Nunca se descubre
sv Vänds aldrig upp
th ไม่เปิดเลย
tr Asla açılmaz
uk Ніколи не відкривається
vi Không bao giờ lật
zh 永不翻出
hi कभी नहीं खुलता
hk 永不翻出
tw 永不翻出
hr Nikad se ne okreće
ms Tidak pernah dibuka
lb Gëtt ni opgedeckt
""")

T("Means no trump", """
af Beteken geen troef nie
ar يعني لا أوراق رابحة
eu Triunforik ez dagoela esan nahi du
be Азначае гульню без козыраў
bg Означава без коз
ca Vol dir sense triomf
cs Znamená hru bez trumfů
da Betyder ingen trumf
nl Betekent geen troef
et Tähendab trumbita mängu
fo Merkir eingin trumfur
fi Tarkoittaa ei valttia
fr Signifie sans atout
de Bedeutet: kein Trumpf
el Σημαίνει χωρίς ατού
he פירושו ללא שליט
hu Adu nélküli játékot jelent
is Þýðir ekkert tromp
id Berarti tanpa truf
it Significa senza briscola
ja 切り札なしになる
ko 트럼프 없음을 뜻함
lv Nozīmē bez trumpja
lt Reiškia be kozirio
no Betyr ingen trumf
pl Oznacza grę bez atutu
pt Significa sem trunfo
ro Înseamnă fără atu
ru Означает игру без козыря
sh Znači bez aduta
sk Znamená hru bez tromfov
sl Pomeni brez aduta
es Significa sin triunfo
sv Betyder ingen trumf
th หมายถึงไม่มีทรัมป์
tr Kozsuz oyun demek
uk Означає гру без козиря
vi Nghĩa là không có chất chủ
zh 表示没有王牌
hi मतलब कोई तुरुप नहीं
hk 即是沒有王牌
tw 表示沒有王牌
hr Znači bez aduta
ms Bermakna tiada truf
lb Heescht: keen Trumpf
""")

T("An ace is never turned up", """
af 'n Aas word nooit omgedraai nie
ar لا يُكشف الآس أبدًا
eu Batekoa ez da inoiz agertzen
be Туз ніколі не адкрываецца
bg Асо никога не се обръща
ca Un as no surt mai
cs Eso se nikdy neotočí
da Et es vendes aldrig
nl Een aas wordt nooit opengedraaid
et Ässa ei avata kunagi
fo Ein ess verður ongantíð vent
fi Ässää ei koskaan käännetä
fr Un as n'est jamais retourné
de Ein Ass wird nie aufgedeckt
el Ο άσος δεν ανοίγει ποτέ
he אס לעולם לא נחשף
hu Ász sosem fordul fel
is Ás snýr aldrei upp
id As tidak pernah dibuka
it Un asso non viene mai scoperto
ja エースはめくらない
ko 에이스는 공개하지 않음
lv Dūzis nekad netiek atklāts
lt Tūzas niekada neatverčiamas
no Et ess snus aldri
pl As nigdy nie jest odkrywany
pt Um ás nunca é virado
ro Un as nu se întoarce niciodată
ru Туз никогда не открывается
sh Kec se nikad ne okreće
sk Eso sa nikdy neotočí
sl As ni nikoli odkrit
es Un as nunca se descubre
sv Ett ess vänds aldrig upp
th ไม่เปิดไพ่เอซ
tr As asla açılmaz
uk Туз ніколи не відкривається
vi Không bao giờ lật lá át
zh 不会翻出 A
hi इक्का कभी नहीं खुलता
hk 永不翻出 A
tw 不會翻出 A
hr As se nikad ne okreće
ms Sat tidak pernah dibuka
lb En Ass gëtt ni opgedeckt
""")

T("Table", """
af Tafel
ar الطاولة
eu Mahaia
be Стол
bg Маса
ca Taula
cs Stůl
da Bord
nl Tafel
et Laud
fo Borð
fi Pöytä
fr Table
de Tisch
el Τραπέζι
he שולחן
hu Asztal
is Borð
id Meja
it Tavolo
ja テーブル
ko 테이블
lv Galds
lt Stalas
no Bord
pl Stół
pt Mesa
ro Masă
ru Стол
sh Sto
sk Stôl
sl Miza
es Mesa
sv Bord
th โต๊ะ
tr Masa
uk Стіл
vi Bàn chơi
zh 牌桌
hi मेज़
hk 牌枱
tw 牌桌
hr Stol
ms Meja
lb Dësch
""")

T("Pass or take by itself", """
af Pas of vat outomaties
ar التمرير أو الأخذ تلقائيًا
eu Pasatu edo hartu automatikoki
be Пас або ўзяць аўтаматычна
bg Автоматичен пас или вземане
ca Passa o agafa automàticament
cs Pas nebo braní automaticky
da Pas eller tag automatisk
nl Automatisch passen of pakken
et Pass või võtmine automaatselt
fo Pass ella tak sjálvvirkið
fi Passaa tai ota automaattisesti
fr Passer ou prendre automatiquement
de Automatisch passen oder nehmen
el Αυτόματο πάσο ή πάρσιμο
he פס או לקיחה אוטומטית
hu Automatikus passz vagy felvétel
is Pass eða taka sjálfkrafa
id Lewat atau ambil otomatis
it Passa o prendi in automatico
ja 自動でパス・取る
ko 자동으로 패스 또는 가져가기
lv Automātiski garām vai ņemt
lt Automatiškai pas arba imti
no Pass eller ta automatisk
pl Automatyczny pas lub branie
pt Passar ou pegar automaticamente
ro Pas sau iau automat
ru Пас или «беру» автоматически
sh Automatski dalje ili uzmi
sk Pas alebo branie automaticky
sl Samodejno naprej ali vzemi
es Pasar o recoger automáticamente
sv Passa eller ta automatiskt
th ผ่านหรือรับไพ่อัตโนมัติ
tr Otomatik pas ya da al
uk Пас або «беру» автоматично
vi Tự động bỏ lượt hoặc nhận bài
zh 自动过牌或收牌
hi अपने आप पास या उठाएँ
hk 自動過牌或收牌
tw 自動過牌或收牌
hr Automatski dalje ili uzmi
ms Lepas atau ambil secara automatik
lb Automatesch passen oder huelen
""")

T("Show opponents' card counts", """
af Wys teenstanders se kaarttelling
ar إظهار عدد أوراق الخصوم
eu Erakutsi aurkarien karta kopurua
be Паказваць колькасць карт супернікаў
bg Показвай броя карти на противниците
ca Mostra les cartes dels rivals
cs Ukazovat počet karet soupeřů
da Vis modstandernes antal kort
nl Toon aantal kaarten van tegenstanders
et Näita vastaste kaartide arvu
fo Vís tal av kortum hjá mótspælarum
fi Näytä vastustajien korttimäärä
fr Afficher le nombre de cartes des adversaires
de Kartenzahl der Gegner zeigen
el Εμφάνιση φύλλων των αντιπάλων
he הצג את מספר הקלפים של היריבים
hu Ellenfelek lapszámának mutatása
is Sýna fjölda spila mótherja
id Tampilkan jumlah kartu lawan
it Mostra le carte degli avversari
ja 相手の手札枚数を表示
ko 상대 카드 수 표시
lv Rādīt pretinieku kāršu skaitu
lt Rodyti varžovų kortų skaičių
no Vis antall kort hos motstanderne
pl Pokaż liczbę kart przeciwników
pt Mostrar cartas dos adversários
ro Arată numărul de cărți ale adversarilor
ru Показывать число карт соперников
sh Prikaži broj karata protivnika
sk Zobraziť počet kariet súperov
sl Prikaži število kart nasprotnikov
es Mostrar cartas de los rivales
sv Visa motståndarnas antal kort
th แสดงจำนวนไพ่ของคู่แข่ง
tr Rakiplerin kart sayısını göster
uk Показувати кількість карт суперників
vi Hiện số bài của đối thủ
zh 显示对手手牌数
hi विरोधियों के पत्तों की गिनती दिखाएँ
hk 顯示對手手牌數
tw 顯示對手手牌數
hr Prikaži broj karata protivnika
ms Tunjuk bilangan kad lawan
lb Kaartenzuel vun de Géigner weisen
""")

T("players", """
af spelers
ar لاعبين
eu jokalari
be гульцоў
bg играчи
ca jugadors
cs hráči
da spillere
nl spelers
et mängijat
fo spælarar
fi pelaajaa
fr joueurs
de Spieler
el παίκτες
he שחקנים
hu játékos
is leikmenn
id pemain
it giocatori
ja 人
ko 명
lv spēlētāji
lt žaidėjai
no spillere
pl graczy
pt jogadores
ro jucători
ru игрока
sh igrača
sk hráči
sl igralci
es jugadores
sv spelare
th คน
tr oyuncu
uk гравці
vi người
zh 人
hi खिलाड़ी
hk 人
tw 人
hr igrača
ms pemain
lb Spiller
""")
T("By rank", """
af Volgens rang
ar حسب القيمة
eu Mailaren arabera
be Па значэнні
bg По стойност
ca Per valor
cs Podle hodnoty
da Efter værdi
nl Op waarde
et Väärtuse järgi
fo Eftir virði
fi Arvon mukaan
fr Par valeur
de Nach Wert
el Κατά αξία
he לפי ערך
hu Érték szerint
is Eftir gildi
id Menurut nilai
it Per valore
ja 数字順
ko 숫자순
lv Pēc vērtības
lt Pagal vertę
no Etter verdi
pl Według wartości
pt Por valor
ro După valoare
ru По старшинству
sh Po vrednosti
sk Podľa hodnoty
sl Po vrednosti
es Por valor
sv Efter valör
th ตามแต้ม
tr Değere göre
uk За старшинством
vi Theo số
zh 按点数
hi अंक के अनुसार
hk 按點數
tw 依點數
hr Po vrijednosti
ms Mengikut nilai
lb No Wäert
""")

T("By suit", """
af Volgens kleur
ar حسب النوع
eu Paloaren arabera
be Па масці
bg По боя
ca Per pal
cs Podle barvy
da Efter kulør
nl Op kleur
et Masti järgi
fo Eftir lit
fi Maan mukaan
fr Par couleur
de Nach Farbe
el Κατά χρώμα
he לפי סדרה
hu Szín szerint
is Eftir lit
id Menurut jenis
it Per seme
ja スート順
ko 무늬순
lv Pēc mastiem
lt Pagal spalvą
no Etter farge
pl Według koloru
pt Por naipe
ro După culoare
ru По масти
sh Po boji
sk Podľa farby
sl Po barvi
es Por palo
sv Efter färg
th ตามดอก
tr Türe göre
uk За мастю
vi Theo chất
zh 按花色
hi रंग के अनुसार
hk 按花色
tw 依花色
hr Po boji
ms Mengikut sut
lb No Faarf
""")

T("Trumps mixed in", """
af Troewe tussenin
ar الأوراق الرابحة ممزوجة
eu Triunfoak nahasian
be Козыры разам з іншымі
bg Козовете сред другите
ca Triomfs barrejats
cs Trumfy mezi ostatními
da Trumfer blandet ind
nl Troeven ertussen
et Trumbid teiste seas
fo Trumfar ímillum hini
fi Valtit muiden joukossa
fr Atouts mélangés
de Trümpfe dazwischen
el Ατού ανάμεσα στα άλλα
he שליטים בין השאר
hu Aduk a többi között
is Tromp innan um
id Truf dicampur
it Briscole mescolate
ja 切り札も混ぜる
ko 트럼프 섞기
lv Trumpji starp citām
lt Koziriai tarp kitų
no Trumfer blandet inn
pl Atuty pomieszane
pt Trunfos misturados
ro Atuuri amestecate
ru Козыри вперемешку
sh Aduti izmešani
sk Tromfy medzi ostatnými
sl Aduti pomešani
es Triunfos mezclados
sv Trumf inblandade
th ทรัมป์ปนกับใบอื่น
tr Kozlar karışık
uk Козирі впереміш
vi Chất chủ xếp lẫn
zh 王牌混排
hi तुरुप बीच में
hk 王牌混排
tw 王牌混排
hr Aduti izmiješani
ms Truf bercampur
lb Trümp dertëscht
""")

T("Trumps first", """
af Troewe eerste
ar الأوراق الرابحة أولًا
eu Triunfoak lehenik
be Козыры спачатку
bg Козовете първи
ca Triomfs primer
cs Trumfy první
da Trumfer først
nl Troeven eerst
et Trumbid ees
fo Trumfar fyrst
fi Valtit ensin
fr Atouts en premier
de Trümpfe zuerst
el Ατού πρώτα
he שליטים קודם
hu Aduk elöl
is Tromp fyrst
id Truf di depan
it Briscole prima
ja 切り札を先に
ko 트럼프 먼저
lv Trumpji sākumā
lt Koziriai pirmi
no Trumfer først
pl Atuty na początku
pt Trunfos primeiro
ro Atuuri la început
ru Козыри в начале
sh Aduti prvi
sk Tromfy prvé
sl Aduti najprej
es Triunfos primero
sv Trumf först
th ทรัมป์ไว้หน้า
tr Kozlar başta
uk Козирі на початку
vi Chất chủ xếp đầu
zh 王牌在前
hi तुरुप पहले
hk 王牌在前
tw 王牌在前
hr Aduti prvi
ms Truf dahulu
lb Trümp fir d'éischt
""")

T("Trumps last", """
af Troewe laaste
ar الأوراق الرابحة أخيرًا
eu Triunfoak azkenik
be Козыры ў канцы
bg Козовете последни
ca Triomfs al final
cs Trumfy poslední
da Trumfer sidst
nl Troeven laatst
et Trumbid lõpus
fo Trumfar seinast
fi Valtit viimeisenä
fr Atouts en dernier
de Trümpfe zuletzt
el Ατού τελευταία
he שליטים בסוף
hu Aduk hátul
is Tromp síðast
id Truf di belakang
it Briscole per ultime
ja 切り札を後に
ko 트럼프 나중에
lv Trumpji beigās
lt Koziriai paskutiniai
no Trumfer sist
pl Atuty na końcu
pt Trunfos por último
ro Atuuri la final
ru Козыри в конце
sh Aduti poslednji
sk Tromfy posledné
sl Aduti na koncu
es Triunfos al final
sv Trumf sist
th ทรัมป์ไว้ท้าย
tr Kozlar sonda
uk Козирі в кінці
vi Chất chủ xếp cuối
zh 王牌在后
hi तुरुप आखिर में
hk 王牌在後
tw 王牌在後
hr Aduti zadnji
ms Truf terakhir
lb Trümp zum Schluss
""")

T("Opponents", """
af Teenstanders
ar الخصوم
eu Aurkariak
be Супернікі
bg Противници
ca Rivals
cs Soupeři
da Modstandere
nl Tegenstanders
et Vastased
fo Mótspælarar
fi Vastustajat
fr Adversaires
de Gegner
el Αντίπαλοι
he יריבים
hu Ellenfelek
is Mótherjar
id Lawan
it Avversari
ja 対戦相手
ko 상대
lv Pretinieki
lt Varžovai
no Motstandere
pl Przeciwnicy
pt Adversários
ro Adversari
ru Соперники
sh Protivnici
sk Súperi
sl Nasprotniki
es Rivales
sv Motståndare
th คู่แข่ง
tr Rakipler
uk Суперники
vi Đối thủ
zh 对手
hi विरोधी
hk 對手
tw 對手
hr Protivnici
ms Lawan
lb Géigner
""")

T("Opponent", """
af Teenstander
ar الخصم
eu Aurkaria
be Супернік
bg Противник
ca Rival
cs Soupeř
da Modstander
nl Tegenstander
et Vastane
fo Mótspælari
fi Vastustaja
fr Adversaire
de Gegner
el Αντίπαλος
he יריב
hu Ellenfél
is Mótherji
id Lawan
it Avversario
ja 対戦相手
ko 상대
lv Pretinieks
lt Varžovas
no Motstander
pl Przeciwnik
pt Adversário
ro Adversar
ru Соперник
sh Protivnik
sk Súper
sl Nasprotnik
es Rival
sv Motståndare
th คู่แข่ง
tr Rakip
uk Суперник
vi Đối thủ
zh 对手
hi विरोधी
hk 對手
tw 對手
hr Protivnik
ms Lawan
lb Géigner
""")

T("A new game starts with the new rules", """
af 'n Nuwe spel begin met die nuwe reëls
ar ستبدأ لعبة جديدة بالقواعد الجديدة
eu Partida berri bat hasiko da arau berriekin
be Новая гульня пачнецца па новых правілах
bg Нова игра започва с новите правила
ca Una partida nova comença amb les regles noves
cs Nová hra začne s novými pravidly
da Et nyt spil starter med de nye regler
nl Een nieuw spel begint met de nieuwe regels
et Uus mäng algab uute reeglitega
fo Nýtt spæl byrjar við nýggju reglunum
fi Uusi peli alkaa uusilla säännöillä
fr Une nouvelle partie commence avec les nouvelles règles
de Ein neues Spiel beginnt mit den neuen Regeln
el Νέο παιχνίδι ξεκινά με τους νέους κανόνες
he משחק חדש מתחיל עם החוקים החדשים
hu Új játszma kezdődik az új szabályokkal
is Nýr leikur hefst með nýju reglunum
id Permainan baru dimulai dengan aturan baru
it Inizia una nuova partita con le nuove regole
ja 新しいルールで新しいゲームを始めます
ko 새 규칙으로 새 게임을 시작합니다
lv Jauna spēle sākas ar jaunajiem noteikumiem
lt Naujas žaidimas prasideda pagal naujas taisykles
no Et nytt spill starter med de nye reglene
pl Nowa gra zacznie się według nowych zasad
pt Um novo jogo começa com as novas regras
ro Un joc nou începe cu regulile noi
ru Новая игра начнётся по новым правилам
sh Nova igra počinje po novim pravilima
sk Nová hra začne s novými pravidlami
sl Nova igra se začne z novimi pravili
es Empieza una partida nueva con las nuevas reglas
sv Ett nytt spel börjar med de nya reglerna
th เกมใหม่จะเริ่มด้วยกติกาใหม่
tr Yeni kurallarla yeni bir oyun başlıyor
uk Нова гра почнеться за новими правилами
vi Ván mới bắt đầu với luật mới
zh 新的一局将按新规则开始
hi नया खेल नए नियमों से शुरू होगा
hk 新一局將按新規則開始
tw 新的一局將依新規則開始
hr Nova igra počinje po novim pravilima
ms Permainan baharu bermula dengan peraturan baharu
lb En neit Spill fänkt mat den neie Regelen un
""")

T("Settings applied", """
af Instellings toegepas
ar تم تطبيق الإعدادات
eu Ezarpenak aplikatu dira
be Налады ўжыты
bg Настройките са приложени
ca S'ha aplicat la configuració
cs Nastavení použito
da Indstillingerne er anvendt
nl Instellingen toegepast
et Seaded rakendatud
fo Stillingarnar eru nýttar
fi Asetukset otettu käyttöön
fr Réglages appliqués
de Einstellungen übernommen
el Οι ρυθμίσεις εφαρμόστηκαν
he ההגדרות הוחלו
hu Beállítások alkalmazva
is Stillingar virkar
id Pengaturan diterapkan
it Impostazioni applicate
ja 設定を適用しました
ko 설정이 적용되었습니다
lv Iestatījumi lietoti
lt Nustatymai pritaikyti
no Innstillingene er tatt i bruk
pl Zastosowano ustawienia
pt Configurações aplicadas
ro Setările au fost aplicate
ru Настройки применены
sh Podešavanja primenjena
sk Nastavenia použité
sl Nastavitve uporabljene
es Ajustes aplicados
sv Inställningarna verkställda
th ใช้การตั้งค่าแล้ว
tr Ayarlar uygulandı
uk Налаштування застосовано
vi Đã áp dụng cài đặt
zh 设置已应用
hi सेटिंग्स लागू हो गईं
hk 設定已套用
tw 設定已套用
hr Postavke su primijenjene
ms Tetapan digunakan
lb Astellungen iwwerholl
""")


# ---- the menus -------------------------------------------------------------------------------

T("Menu", """
af Kieslys
ar القائمة
eu Menua
be Меню
bg Меню
ca Menú
cs Nabídka
da Menu
nl Menu
et Menüü
fo Valmynd
fi Valikko
fr Menu
de Menü
el Μενού
he תפריט
hu Menü
is Valmynd
id Menu
it Menu
ja メニュー
ko 메뉴
lv Izvēlne
lt Meniu
no Meny
pl Menu
pt Menu
ro Meniu
ru Меню
sh Meni
sk Ponuka
sl Meni
es Menú
sv Meny
th เมนู
tr Menü
uk Меню
vi Menu
zh 菜单
hi मेनू
hk 選單
tw 選單
hr Izbornik
ms Menu
lb Menü
""")

T("Main Menu", """
af Hoofkieslys
ar القائمة الرئيسية
eu Menu nagusia
be Галоўнае меню
bg Главно меню
ca Menú principal
cs Hlavní nabídka
da Hovedmenu
nl Hoofdmenu
et Peamenüü
fo Høvuðsvalmynd
fi Päävalikko
fr Menu principal
de Hauptmenü
el Κύριο μενού
he תפריט ראשי
hu Főmenü
is Aðalvalmynd
id Menu utama
it Menu principale
ja メインメニュー
ko 메인 메뉴
lv Galvenā izvēlne
lt Pagrindinis meniu
no Hovedmeny
pl Menu główne
pt Menu principal
ro Meniul principal
ru Главное меню
sh Glavni meni
sk Hlavná ponuka
sl Glavni meni
es Menú principal
sv Huvudmeny
th เมนูหลัก
tr Ana menü
uk Головне меню
vi Menu chính
zh 主菜单
hi मुख्य मेनू
hk 主選單
tw 主選單
hr Glavni izbornik
ms Menu utama
lb Haaptmenü
""")

T("Tolvar", """
af Tolvar
ar Tolvar
eu Tolvar
be Tolvar
bg Tolvar
ca Tolvar
cs Tolvar
da Tolvar
nl Tolvar
et Tolvar
fo Tolvar
fi Tolvar
fr Tolvar
de Tolvar
el Tolvar
he Tolvar
hu Tolvar
is Tolvar
id Tolvar
it Tolvar
ja Tolvar
ko Tolvar
lv Tolvar
lt Tolvar
no Tolvar
pl Tolvar
pt Tolvar
ro Tolvar
ru Tolvar
sh Tolvar
sk Tolvar
sl Tolvar
es Tolvar
sv Tolvar
th Tolvar
tr Tolvar
uk Tolvar
vi Tolvar
zh Tolvar
hi Tolvar
hk Tolvar
tw Tolvar
hr Tolvar
ms Tolvar
lb Tolvar
""")

T("Continue", """
af Gaan voort
ar متابعة
eu Jarraitu
be Працягнуць
bg Продължи
ca Continua
cs Pokračovat
da Fortsæt
nl Doorgaan
et Jätka
fo Halt fram
fi Jatka
fr Continuer
de Weiterspielen
el Συνέχεια
he המשך
hu Folytatás
is Halda áfram
id Lanjutkan
it Continua
ja 続ける
ko 계속하기
lv Turpināt
lt Tęsti
no Fortsett
pl Kontynuuj
pt Continuar
ro Continuă
ru Продолжить
sh Nastavi
sk Pokračovať
sl Nadaljuj
es Continuar
sv Fortsätt
th เล่นต่อ
tr Devam et
uk Продовжити
vi Tiếp tục
zh 继续
hi जारी रखें
hk 繼續
tw 繼續
hr Nastavi
ms Teruskan
lb Weiderspillen
""")

T("Statistics", """
af Statistiek
ar الإحصاءات
eu Estatistikak
be Статыстыка
bg Статистика
ca Estadístiques
cs Statistiky
da Statistik
nl Statistieken
et Statistika
fo Hagtøl
fi Tilastot
fr Statistiques
de Statistik
el Στατιστικά
he סטטיסטיקה
hu Statisztika
is Tölfræði
id Statistik
it Statistiche
ja 統計
ko 통계
lv Statistika
lt Statistika
no Statistikk
pl Statystyki
pt Estatísticas
ro Statistici
ru Статистика
sh Statistika
sk Štatistiky
sl Statistika
es Estadísticas
sv Statistik
th สถิติ
tr İstatistikler
uk Статистика
vi Thống kê
zh 统计
hi आँकड़े
hk 統計
tw 統計
hr Statistika
ms Statistik
lb Statistik
""")

T("Achievements", """
af Prestasies
ar الإنجازات
eu Lorpenak
be Дасягненні
bg Постижения
ca Assoliments
cs Úspěchy
da Præstationer
nl Prestaties
et Saavutused
fo Avrik
fi Saavutukset
fr Succès
de Erfolge
el Επιτεύγματα
he הישגים
hu Eredmények
is Afrek
id Pencapaian
it Obiettivi
ja 実績
ko 업적
lv Sasniegumi
lt Pasiekimai
no Prestasjoner
pl Osiągnięcia
pt Conquistas
ro Realizări
ru Достижения
sh Dostignuća
sk Úspechy
sl Dosežki
es Logros
sv Prestationer
th ความสำเร็จ
tr Başarımlar
uk Досягнення
vi Thành tích
zh 成就
hi उपलब्धियाँ
hk 成就
tw 成就
hr Postignuća
ms Pencapaian
lb Erfolleger
""")

T("Privacy Policy", """
af Privaatheidsbeleid
ar سياسة الخصوصية
eu Pribatutasun-politika
be Палітыка прыватнасці
bg Политика за поверителност
ca Política de privadesa
cs Zásady ochrany soukromí
da Privatlivspolitik
nl Privacybeleid
et Privaatsuspoliitika
fo Privatlívspolitikkur
fi Tietosuojakäytäntö
fr Politique de confidentialité
de Datenschutz
el Πολιτική απορρήτου
he מדיניות פרטיות
hu Adatvédelem
is Persónuverndarstefna
id Kebijakan Privasi
it Informativa sulla privacy
ja プライバシーポリシー
ko 개인정보 처리방침
lv Privātuma politika
lt Privatumo politika
no Personvern
pl Polityka prywatności
pt Política de privacidade
ro Politica de confidențialitate
ru Политика конфиденциальности
sh Politika privatnosti
sk Zásady ochrany súkromia
sl Pravilnik o zasebnosti
es Política de privacidad
sv Integritetspolicy
th นโยบายความเป็นส่วนตัว
tr Gizlilik politikası
uk Політика конфіденційності
vi Chính sách quyền riêng tư
zh 隐私政策
hi गोपनीयता नीति
hk 私隱政策
tw 隱私權政策
hr Pravila privatnosti
ms Dasar Privasi
lb Dateschutz
""")

T("Quit", """
af Verlaat
ar خروج
eu Irten
be Выйсці
bg Изход
ca Surt
cs Ukončit
da Afslut
nl Afsluiten
et Välju
fo Enda
fi Lopeta
fr Quitter
de Beenden
el Έξοδος
he יציאה
hu Kilépés
is Hætta
id Keluar
it Esci
ja 終了
ko 종료
lv Iziet
lt Išeiti
no Avslutt
pl Wyjdź
pt Sair
ro Ieșire
ru Выход
sh Izlaz
sk Ukončiť
sl Izhod
es Salir
sv Avsluta
th ออก
tr Çık
uk Вихід
vi Thoát
zh 退出
hi बाहर निकलें
hk 退出
tw 離開
hr Izlaz
ms Keluar
lb Ophalen
""")

T("Games played", """
af Spele gespeel
ar الألعاب التي لُعبت
eu Jokatutako partidak
be Згуляна гульняў
bg Изиграни игри
ca Partides jugades
cs Odehrané hry
da Spillede spil
nl Gespeelde spellen
et Mängitud mänge
fo Spæl spæld
fi Pelatut pelit
fr Parties jouées
de Gespielte Spiele
el Παιχνίδια που παίχτηκαν
he משחקים ששוחקו
hu Lejátszott játszmák
is Leikir spilaðir
id Permainan dimainkan
it Partite giocate
ja プレイしたゲーム
ko 플레이한 게임
lv Nospēlētās spēles
lt Sužaista žaidimų
no Spilte spill
pl Rozegrane gry
pt Jogos disputados
ro Jocuri jucate
ru Сыграно игр
sh Odigrane igre
sk Odohrané hry
sl Odigrane igre
es Partidas jugadas
sv Spelade spel
th เกมที่เล่น
tr Oynanan oyunlar
uk Зіграно ігор
vi Số ván đã chơi
zh 已玩局数
hi खेले गए खेल
hk 已玩局數
tw 已玩局數
hr Odigrane igre
ms Permainan dimainkan
lb Gespillte Spiller
""")
T("2 players", """
af 2 spelers
ar لاعبان
eu 2 jokalari
be 2 гульцы
bg 2 играчи
ca 2 jugadors
cs 2 hráči
da 2 spillere
nl 2 spelers
et 2 mängijat
fo 2 spælarar
fi 2 pelaajaa
fr 2 joueurs
de 2 Spieler
el 2 παίκτες
he 2 שחקנים
hu 2 játékos
is 2 leikmenn
id 2 pemain
it 2 giocatori
ja 2人
ko 2명
lv 2 spēlētāji
lt 2 žaidėjai
no 2 spillere
pl 2 gracze
pt 2 jogadores
ro 2 jucători
ru 2 игрока
sh 2 igrača
sk 2 hráči
sl 2 igralca
es 2 jugadores
sv 2 spelare
th 2 คน
tr 2 oyuncu
uk 2 гравці
vi 2 người chơi
zh 2 人
hi 2 खिलाड़ी
hk 2 人
tw 2 人
hr 2 igrača
ms 2 pemain
lb 2 Spiller
""")

T("3 players", """
af 3 spelers
ar 3 لاعبين
eu 3 jokalari
be 3 гульцы
bg 3 играчи
ca 3 jugadors
cs 3 hráči
da 3 spillere
nl 3 spelers
et 3 mängijat
fo 3 spælarar
fi 3 pelaajaa
fr 3 joueurs
de 3 Spieler
el 3 παίκτες
he 3 שחקנים
hu 3 játékos
is 3 leikmenn
id 3 pemain
it 3 giocatori
ja 3人
ko 3명
lv 3 spēlētāji
lt 3 žaidėjai
no 3 spillere
pl 3 gracze
pt 3 jogadores
ro 3 jucători
ru 3 игрока
sh 3 igrača
sk 3 hráči
sl 3 igralci
es 3 jugadores
sv 3 spelare
th 3 คน
tr 3 oyuncu
uk 3 гравці
vi 3 người chơi
zh 3 人
hi 3 खिलाड़ी
hk 3 人
tw 3 人
hr 3 igrača
ms 3 pemain
lb 3 Spiller
""")

T("4 players", """
af 4 spelers
ar 4 لاعبين
eu 4 jokalari
be 4 гульцы
bg 4 играчи
ca 4 jugadors
cs 4 hráči
da 4 spillere
nl 4 spelers
et 4 mängijat
fo 4 spælarar
fi 4 pelaajaa
fr 4 joueurs
de 4 Spieler
el 4 παίκτες
he 4 שחקנים
hu 4 játékos
is 4 leikmenn
id 4 pemain
it 4 giocatori
ja 4人
ko 4명
lv 4 spēlētāji
lt 4 žaidėjai
no 4 spillere
pl 4 gracze
pt 4 jogadores
ro 4 jucători
ru 4 игрока
sh 4 igrača
sk 4 hráči
sl 4 igralci
es 4 jugadores
sv 4 spelare
th 4 คน
tr 4 oyuncu
uk 4 гравці
vi 4 người chơi
zh 4 人
hi 4 खिलाड़ी
hk 4 人
tw 4 人
hr 4 igrača
ms 4 pemain
lb 4 Spiller
""")

T("5 players", """
af 5 spelers
ar 5 لاعبين
eu 5 jokalari
be 5 гульцоў
bg 5 играчи
ca 5 jugadors
cs 5 hráčů
da 5 spillere
nl 5 spelers
et 5 mängijat
fo 5 spælarar
fi 5 pelaajaa
fr 5 joueurs
de 5 Spieler
el 5 παίκτες
he 5 שחקנים
hu 5 játékos
is 5 leikmenn
id 5 pemain
it 5 giocatori
ja 5人
ko 5명
lv 5 spēlētāji
lt 5 žaidėjai
no 5 spillere
pl 5 graczy
pt 5 jogadores
ro 5 jucători
ru 5 игроков
sh 5 igrača
sk 5 hráčov
sl 5 igralcev
es 5 jugadores
sv 5 spelare
th 5 คน
tr 5 oyuncu
uk 5 гравців
vi 5 người chơi
zh 5 人
hi 5 खिलाड़ी
hk 5 人
tw 5 人
hr 5 igrača
ms 5 pemain
lb 5 Spiller
""")

T("6 players", """
af 6 spelers
ar 6 لاعبين
eu 6 jokalari
be 6 гульцоў
bg 6 играчи
ca 6 jugadors
cs 6 hráčů
da 6 spillere
nl 6 spelers
et 6 mängijat
fo 6 spælarar
fi 6 pelaajaa
fr 6 joueurs
de 6 Spieler
el 6 παίκτες
he 6 שחקנים
hu 6 játékos
is 6 leikmenn
id 6 pemain
it 6 giocatori
ja 6人
ko 6명
lv 6 spēlētāji
lt 6 žaidėjai
no 6 spillere
pl 6 graczy
pt 6 jogadores
ro 6 jucători
ru 6 игроков
sh 6 igrača
sk 6 hráčov
sl 6 igralcev
es 6 jugadores
sv 6 spelare
th 6 คน
tr 6 oyuncu
uk 6 гравців
vi 6 người chơi
zh 6 人
hi 6 खिलाड़ी
hk 6 人
tw 6 人
hr 6 igrača
ms 6 pemain
lb 6 Spiller
""")

T("Reset statistics", """
af Stel statistiek terug
ar إعادة تعيين الإحصاءات
eu Berrezarri estatistikak
be Скінуць статыстыку
bg Нулиране на статистиката
ca Restableix les estadístiques
cs Vynulovat statistiky
da Nulstil statistik
nl Statistieken wissen
et Lähtesta statistika
fo Nulstilla hagtøl
fi Nollaa tilastot
fr Réinitialiser les statistiques
de Statistik zurücksetzen
el Επαναφορά στατιστικών
he איפוס סטטיסטיקה
hu Statisztika törlése
is Endurstilla tölfræði
id Atur ulang statistik
it Azzera statistiche
ja 統計をリセット
ko 통계 초기화
lv Atiestatīt statistiku
lt Atstatyti statistiką
no Tilbakestill statistikk
pl Wyzeruj statystyki
pt Redefinir estatísticas
ro Resetează statisticile
ru Сбросить статистику
sh Poništi statistiku
sk Vynulovať štatistiky
sl Ponastavi statistiko
es Restablecer estadísticas
sv Nollställ statistik
th ล้างสถิติ
tr İstatistikleri sıfırla
uk Скинути статистику
vi Đặt lại thống kê
zh 重置统计
hi आँकड़े रीसेट करें
hk 重設統計
tw 重設統計
hr Poništi statistiku
ms Tetapkan semula statistik
lb Statistik zrécksetzen
""")

T("Reset all statistics?", """
af Stel alle statistiek terug?
ar هل تريد إعادة تعيين كل الإحصاءات؟
eu Estatistika guztiak berrezarri?
be Скінуць усю статыстыку?
bg Да се нулира ли цялата статистика?
ca Vols restablir totes les estadístiques?
cs Vynulovat všechny statistiky?
da Nulstil al statistik?
nl Alle statistieken wissen?
et Kas lähtestada kogu statistika?
fo Nulstilla øll hagtøl?
fi Nollataanko kaikki tilastot?
fr Réinitialiser toutes les statistiques ?
de Alle Statistiken zurücksetzen?
el Επαναφορά όλων των στατιστικών;
he לאפס את כל הסטטיסטיקה?
hu Törlöd az összes statisztikát?
is Endurstilla alla tölfræði?
id Atur ulang semua statistik?
it Azzerare tutte le statistiche?
ja すべての統計をリセットしますか？
ko 모든 통계를 초기화할까요?
lv Atiestatīt visu statistiku?
lt Atstatyti visą statistiką?
no Tilbakestille all statistikk?
pl Wyzerować wszystkie statystyki?
pt Redefinir todas as estatísticas?
ro Resetezi toate statisticile?
ru Сбросить всю статистику?
sh Poništiti svu statistiku?
sk Vynulovať všetky štatistiky?
sl Ponastavim vso statistiko?
es ¿Restablecer todas las estadísticas?
sv Nollställa all statistik?
th ล้างสถิติทั้งหมดไหม?
tr Tüm istatistikler sıfırlansın mı?
uk Скинути всю статистику?
vi Đặt lại toàn bộ thống kê?
zh 要重置所有统计吗？
hi सभी आँकड़े रीसेट करें?
hk 要重設所有統計嗎？
tw 要重設所有統計嗎？
hr Poništiti svu statistiku?
ms Tetapkan semula semua statistik?
lb All Statistike zrécksetzen?
""")

T("Reset achievements", """
af Stel prestasies terug
ar إعادة تعيين الإنجازات
eu Berrezarri lorpenak
be Скінуць дасягненні
bg Нулиране на постиженията
ca Restableix els assoliments
cs Vynulovat úspěchy
da Nulstil præstationer
nl Prestaties wissen
et Lähtesta saavutused
fo Nulstilla avrik
fi Nollaa saavutukset
fr Réinitialiser les succès
de Erfolge zurücksetzen
el Επαναφορά επιτευγμάτων
he איפוס הישגים
hu Eredmények törlése
is Endurstilla afrek
id Atur ulang pencapaian
it Azzera obiettivi
ja 実績をリセット
ko 업적 초기화
lv Atiestatīt sasniegumus
lt Atstatyti pasiekimus
no Tilbakestill prestasjoner
pl Wyzeruj osiągnięcia
pt Redefinir conquistas
ro Resetează realizările
ru Сбросить достижения
sh Poništi dostignuća
sk Vynulovať úspechy
sl Ponastavi dosežke
es Restablecer logros
sv Nollställ prestationer
th ล้างความสำเร็จ
tr Başarımları sıfırla
uk Скинути досягнення
vi Đặt lại thành tích
zh 重置成就
hi उपलब्धियाँ रीसेट करें
hk 重設成就
tw 重設成就
hr Poništi postignuća
ms Tetapkan semula pencapaian
lb Erfolleger zrécksetzen
""")

T("Reset all achievements?", """
af Stel alle prestasies terug?
ar هل تريد إعادة تعيين كل الإنجازات؟
eu Lorpen guztiak berrezarri?
be Скінуць усе дасягненні?
bg Да се нулират ли всички постижения?
ca Vols restablir tots els assoliments?
cs Vynulovat všechny úspěchy?
da Nulstil alle præstationer?
nl Alle prestaties wissen?
et Kas lähtestada kõik saavutused?
fo Nulstilla øll avrik?
fi Nollataanko kaikki saavutukset?
fr Réinitialiser tous les succès ?
de Alle Erfolge zurücksetzen?
el Επαναφορά όλων των επιτευγμάτων;
he לאפס את כל ההישגים?
hu Törlöd az összes eredményt?
is Endurstilla öll afrek?
id Atur ulang semua pencapaian?
it Azzerare tutti gli obiettivi?
ja すべての実績をリセットしますか？
ko 모든 업적을 초기화할까요?
lv Atiestatīt visus sasniegumus?
lt Atstatyti visus pasiekimus?
no Tilbakestille alle prestasjoner?
pl Wyzerować wszystkie osiągnięcia?
pt Redefinir todas as conquistas?
ro Resetezi toate realizările?
ru Сбросить все достижения?
sh Poništiti sva dostignuća?
sk Vynulovať všetky úspechy?
sl Ponastavim vse dosežke?
es ¿Restablecer todos los logros?
sv Nollställa alla prestationer?
th ล้างความสำเร็จทั้งหมดไหม?
tr Tüm başarımlar sıfırlansın mı?
uk Скинути всі досягнення?
vi Đặt lại toàn bộ thành tích?
zh 要重置所有成就吗？
hi सभी उपलब्धियाँ रीसेट करें?
hk 要重設所有成就嗎？
tw 要重設所有成就嗎？
hr Poništiti sva postignuća?
ms Tetapkan semula semua pencapaian?
lb All Erfolleger zrécksetzen?
""")

# ---- the achievements: a name, then what earns it --------------------------------------------

T("Player", """
af Speler
ar لاعب
eu Jokalaria
be Гулец
bg Играч
ca Jugador
cs Hráč
da Spiller
nl Speler
et Mängija
fo Spælari
fi Pelaaja
fr Joueur
de Spieler
el Παίκτης
he שחקן
hu Játékos
is Leikmaður
id Pemain
it Giocatore
ja プレイヤー
ko 플레이어
lv Spēlētājs
lt Žaidėjas
no Spiller
pl Gracz
pt Jogador
ro Jucător
ru Игрок
sh Igrač
sk Hráč
sl Igralec
es Jugador
sv Spelare
th นักเล่น
tr Oyuncu
uk Гравець
vi Người chơi
zh 玩家
hi खिलाड़ी
hk 玩家
tw 玩家
hr Igrač
ms Pemain
lb Spiller
""")

T("Play 500 games", """
af Speel 500 spele
ar العب 500 لعبة
eu Jokatu 500 partida
be Згуляйце 500 гульняў
bg Изиграйте 500 игри
ca Juga 500 partides
cs Odehraj 500 her
da Spil 500 spil
nl Speel 500 spellen
et Mängi 500 mängu
fo Spæl 500 spæl
fi Pelaa 500 peliä
fr Jouer 500 parties
de Spiele 500 Spiele
el Παίξε 500 παιχνίδια
he שחק 500 משחקים
hu Játssz 500 játszmát
is Spilaðu 500 leiki
id Mainkan 500 permainan
it Gioca 500 partite
ja 500ゲームをプレイする
ko 500게임 플레이하기
lv Nospēlē 500 spēles
lt Sužaiskite 500 žaidimų
no Spill 500 spill
pl Rozegraj 500 gier
pt Jogue 500 partidas
ro Joacă 500 de jocuri
ru Сыграйте 500 игр
sh Odigraj 500 igara
sk Odohraj 500 hier
sl Odigraj 500 iger
es Juega 500 partidas
sv Spela 500 spel
th เล่นครบ 500 เกม
tr 500 oyun oyna
uk Зіграйте 500 ігор
vi Chơi 500 ván
zh 玩满 500 局
hi 500 खेल खेलें
hk 玩滿 500 局
tw 玩滿 500 局
hr Odigraj 500 igara
ms Main 500 permainan
lb Spill 500 Spiller
""")

T("Winner", """
af Wenner
ar الفائز
eu Irabazlea
be Пераможца
bg Победител
ca Guanyador
cs Vítěz
da Vinder
nl Winnaar
et Võitja
fo Vinnari
fi Voittaja
fr Vainqueur
de Gewinner
el Νικητής
he מנצח
hu Győztes
is Sigurvegari
id Pemenang
it Vincitore
ja 勝者
ko 승리자
lv Uzvarētājs
lt Nugalėtojas
no Vinner
pl Zwycięzca
pt Vencedor
ro Câștigător
ru Победитель
sh Pobednik
sk Víťaz
sl Zmagovalec
es Ganador
sv Vinnare
th ผู้ชนะ
tr Kazanan
uk Переможець
vi Người chiến thắng
zh 赢家
hi विजेता
hk 贏家
tw 贏家
hr Pobjednik
ms Pemenang
lb Gewënner
""")

T("Win 100 games", """
af Wen 100 spele
ar اربح 100 لعبة
eu Irabazi 100 partida
be Выйграйце 100 гульняў
bg Спечелете 100 игри
ca Guanya 100 partides
cs Vyhraj 100 her
da Vind 100 spil
nl Win 100 spellen
et Võida 100 mängu
fo Vinn 100 spæl
fi Voita 100 peliä
fr Gagner 100 parties
de Gewinne 100 Spiele
el Κέρδισε 100 παιχνίδια
he נצח ב־100 משחקים
hu Nyerj 100 játszmát
is Vinndu 100 leiki
id Menangkan 100 permainan
it Vinci 100 partite
ja 100勝する
ko 100승 달성하기
lv Uzvari 100 spēlēs
lt Laimėkite 100 žaidimų
no Vinn 100 spill
pl Wygraj 100 gier
pt Vença 100 partidas
ro Câștigă 100 de jocuri
ru Выиграйте 100 игр
sh Pobedi u 100 igara
sk Vyhraj 100 hier
sl Zmagaj v 100 igrah
es Gana 100 partidas
sv Vinn 100 spel
th ชนะครบ 100 เกม
tr 100 oyun kazan
uk Виграйте 100 ігор
vi Thắng 100 ván
zh 赢得 100 局
hi 100 खेल जीतें
hk 贏 100 局
tw 贏得 100 局
hr Pobijedi u 100 igara
ms Menang 100 permainan
lb Gewann 100 Spiller
""")
T("Good Cover", """
af Goeie dekking
ar دفاع محكم
eu Babes ona
be Добрае прыкрыццё
bg Добра защита
ca Bona defensa
cs Dobrá obrana
da Godt dækket
nl Goed gedekt
et Hea kaitse
fo Góð verja
fi Hyvä suoja
fr Bonne parade
de Gut gedeckt
el Καλή κάλυψη
he כיסוי טוב
hu Jó védekezés
is Góð vörn
id Pertahanan Jitu
it Buona difesa
ja 鉄壁の守り
ko 훌륭한 방어
lv Laba aizsardzība
lt Gera gynyba
no God dekning
pl Dobra obrona
pt Boa defesa
ro Apărare bună
ru Хорошая защита
sh Dobra odbrana
sk Dobrá obrana
sl Dobra obramba
es Buena defensa
sv Bra täckning
th ป้องกันเยี่ยม
tr İyi savunma
uk Добрий захист
vi Chặn khéo
zh 防守高手
hi बढ़िया बचाव
hk 防守高手
tw 防守高手
hr Dobra obrana
ms Pertahanan Baik
lb Gutt gedeckt
""")

T("Beat more than 5 attack cards in one defence", """
af Klop meer as 5 aanvalskaarte in een verdediging
ar اضرب أكثر من 5 أوراق هجوم في دفاع واحد
eu Gainditu 5 eraso-karta baino gehiago defentsa bakar batean
be Адбейце больш за 5 карт за адну абарону
bg Бийте повече от 5 карти в една защита
ca Guanya més de 5 cartes d'atac en una sola defensa
cs Přebij víc než 5 útočných karet v jedné obraně
da Stik mere end 5 angrebskort i ét forsvar
nl Sla meer dan 5 aanvalskaarten in één verdediging
et Löö ühes kaitses üle rohkem kui 5 ründekaarti
fo Verj teg ímóti meira enn 5 álopskortum í einari verju
fi Kaada yli 5 hyökkäyskorttia yhdellä puolustuksella
fr Battre plus de 5 cartes d'attaque en une défense
de Schlage mehr als 5 Angriffskarten in einer Verteidigung
el Κόψε πάνω από 5 φύλλα επίθεσης σε μία άμυνα
he הכה יותר מ־5 קלפי התקפה בהגנה אחת
hu Üss ki több mint 5 támadó lapot egy védekezésben
is Taktu fleiri en 5 sóknarspil í einni vörn
id Kalahkan lebih dari 5 kartu serangan dalam satu pertahanan
it Batti più di 5 carte d'attacco in una sola difesa
ja 1回の防御で攻撃カードを6枚以上防ぐ
ko 한 번의 방어로 공격 카드 5장 넘게 막기
lv Nosit vairāk nekā 5 uzbrukuma kārtis vienā aizsardzībā
lt Vienoje gynyboje numuškite daugiau nei 5 puolimo kortas
no Stikk mer enn 5 angrepskort i ett forsvar
pl Pobij ponad 5 kart ataku w jednej obronie
pt Cubra mais de 5 cartas de ataque numa só defesa
ro Bate peste 5 cărți de atac într-o singură apărare
ru Отбейте больше 5 карт за одну защиту
sh Odbij više od 5 karata u jednoj odbrani
sk Prebi viac ako 5 útočných kariet v jednej obrane
sl Pobij več kot 5 kart v eni obrambi
es Cubre más de 5 cartas de ataque en una sola defensa
sv Stick mer än 5 anfallskort i ett försvar
th ป้องกันไพ่โจมตีมากกว่า 5 ใบในการป้องกันครั้งเดียว
tr Tek savunmada 5'ten fazla saldırı kartını kes
uk Відбийте понад 5 карт за один захист
vi Chặn hơn 5 lá tấn công trong một lần phòng thủ
zh 一次防守压住 5 张以上进攻牌
hi एक बचाव में 5 से अधिक हमले के पत्ते काटें
hk 一次防守壓住 5 張以上進攻牌
tw 一次防守壓住 5 張以上進攻牌
hr Odbij više od 5 karata u jednoj obrani
ms Kalahkan lebih daripada 5 kad serangan dalam satu pertahanan
lb Schléi méi wéi 5 Ugrëffskaarten an enger Verdeedegung
""")

T("Impregnable Fortress", """
af Onneembare vesting
ar حصن منيع
eu Gotorleku gaindiezina
be Непрыступная крэпасць
bg Непревземаема крепост
ca Fortalesa inexpugnable
cs Nedobytná pevnost
da Uindtagelig fæstning
nl Onneembare vesting
et Vallutamatu kindlus
fo Ósigrandi borg
fi Valloittamaton linnake
fr Forteresse imprenable
de Uneinnehmbare Festung
el Απόρθητο φρούριο
he מבצר בלתי חדיר
hu Bevehetetlen erőd
is Óvinnandi virki
id Benteng Tak Tertembus
it Fortezza inespugnabile
ja 難攻不落
ko 난공불락
lv Neieņemams cietoksnis
lt Neįveikiama tvirtovė
no Uinntakelig festning
pl Niezdobyta twierdza
pt Fortaleza inexpugnável
ro Fortăreață de neînvins
ru Неприступная крепость
sh Neosvojiva tvrđava
sk Nedobytná pevnosť
sl Nepremagljiva trdnjava
es Fortaleza inexpugnable
sv Ointaglig fästning
th ป้อมปราการไร้เทียมทาน
tr Aşılmaz kale
uk Неприступна фортеця
vi Pháo đài bất khả xâm phạm
zh 固若金汤
hi अभेद्य किला
hk 固若金湯
tw 固若金湯
hr Neosvojiva utvrda
ms Kubu Tak Tertembus
lb Oneennbar Festung
""")

T("Beat with 4 cards of one rank", """
af Klop met 4 kaarte van dieselfde rang
ar اضرب بأربع أوراق من الرتبة نفسها
eu Gainditu maila bereko 4 kartarekin
be Адбіцеся 4 картамі аднаго значэння
bg Бийте с 4 карти от една стойност
ca Guanya amb 4 cartes del mateix valor
cs Přebij 4 kartami stejné hodnoty
da Stik med 4 kort af samme værdi
nl Sla met 4 kaarten van dezelfde waarde
et Löö üle 4 sama väärtusega kaardiga
fo Verj teg við 4 kortum við sama virði
fi Kaada 4 samanarvoisella kortilla
fr Battre avec 4 cartes de même valeur
de Schlage mit 4 Karten desselben Werts
el Κόψε με 4 φύλλα της ίδιας αξίας
he הכה עם 4 קלפים מאותו ערך
hu Üss 4 azonos értékű lappal
is Taktu með 4 spilum af sama gildi
id Kalahkan dengan 4 kartu bernilai sama
it Batti con 4 carte dello stesso valore
ja 同じ数字4枚で防御する
ko 같은 숫자 4장으로 방어하기
lv Nosit ar 4 vienas vērtības kārtīm
lt Muškite 4 tos pačios vertės kortomis
no Stikk med 4 kort av samme verdi
pl Pobij 4 kartami tej samej wartości
pt Cubra com 4 cartas do mesmo valor
ro Bate cu 4 cărți de aceeași valoare
ru Отбейтесь 4 картами одного достоинства
sh Odbij 4 karte iste vrednosti
sk Prebi 4 kartami rovnakej hodnoty
sl Pobij s 4 kartami iste vrednosti
es Cubre con 4 cartas del mismo valor
sv Stick med 4 kort av samma valör
th ป้องกันด้วยไพ่แต้มเดียวกัน 4 ใบ
tr Aynı değerde 4 kartla kes
uk Відбийтеся 4 картами однієї вартості
vi Chặn bằng 4 lá cùng số
zh 用 4 张同点数的牌防守
hi एक ही अंक के 4 पत्तों से काटें
hk 用 4 張同點數的牌防守
tw 用 4 張同點數的牌防守
hr Odbij 4 karte iste vrijednosti
ms Kalahkan dengan 4 kad bernilai sama
lb Schléi mat 4 Kaarte vum selwechte Wäert
""")

T("Treasure Hunter", """
af Skatjagter
ar صائد الكنوز
eu Altxor-ehiztaria
be Паляўнічы за скарбамі
bg Ловец на съкровища
ca Caçador de tresors
cs Lovec pokladů
da Skattejæger
nl Schatzoeker
et Aardekütt
fo Skattajagari
fi Aarteenmetsästäjä
fr Chasseur de trésors
de Schatzjäger
el Κυνηγός θησαυρών
he צייד אוצרות
hu Kincsvadász
is Fjársjóðsleitari
id Pemburu Harta
it Cacciatore di tesori
ja トレジャーハンター
ko 보물 사냥꾼
lv Dārgumu mednieks
lt Lobių medžiotojas
no Skattejeger
pl Łowca skarbów
pt Caçador de tesouros
ro Vânător de comori
ru Охотник за сокровищами
sh Lovac na blago
sk Lovec pokladov
sl Lovec na zaklade
es Cazatesoros
sv Skattjägare
th นักล่าสมบัติ
tr Hazine avcısı
uk Мисливець за скарбами
vi Thợ săn kho báu
zh 寻宝猎人
hi खज़ाने का शिकारी
hk 尋寶獵人
tw 尋寶獵人
hr Lovac na blago
ms Pemburu Harta
lb Schatzjeeër
""")

T("Hold 6 trumps at once", """
af Hou 6 troewe gelyk
ar احمل 6 أوراق رابحة في وقت واحد
eu Izan 6 triunfo aldi berean
be Трымайце 6 козыраў адначасова
bg Дръжте 6 коза едновременно
ca Tingues 6 triomfs alhora
cs Drž 6 trumfů najednou
da Hav 6 trumfer på én gang
nl Houd 6 troeven tegelijk vast
et Hoia korraga 6 trumpi
fo Hav 6 trumfar í senn
fi Pidä kädessä 6 valttia kerralla
fr Avoir 6 atouts en main à la fois
de Halte 6 Trümpfe auf einmal
el Κράτα 6 ατού ταυτόχρονα
he החזק 6 קלפים שליטים בבת אחת
hu Tarts egyszerre 6 adut
is Haltu á 6 trompum í einu
id Pegang 6 kartu truf sekaligus
it Tieni 6 briscole in mano insieme
ja 切り札を同時に6枚持つ
ko 트럼프 6장을 한꺼번에 들기
lv Turi 6 trumpjus vienlaikus
lt Laikykite 6 kozirius vienu metu
no Hold 6 trumfer på en gang
pl Miej 6 atutów naraz
pt Tenha 6 trunfos ao mesmo tempo
ro Ține 6 atuuri deodată
ru Держите 6 козырей сразу
sh Drži 6 aduta odjednom
sk Drž 6 tromfov naraz
sl Drži 6 adutov hkrati
es Ten 6 triunfos a la vez
sv Håll 6 trumf samtidigt
th ถือไพ่ทรัมป์ 6 ใบพร้อมกัน
tr Aynı anda 6 koz tut
uk Тримайте 6 козирів одночасно
vi Cầm 6 lá chủ cùng lúc
zh 同时持有 6 张王牌
hi एक साथ 6 तुरुप रखें
hk 同時持有 6 張王牌
tw 同時持有 6 張王牌
hr Drži 6 aduta odjednom
ms Pegang 6 kad truf serentak
lb Hal 6 Trümp gläichzäiteg
""")

T("Hold Your Horses", """
af Stadig maar seker
ar تمهّل
eu Lasai, lasai
be Не спяшайцеся
bg Без бързане
ca Amb calma
cs Jen klid
da Tag den med ro
nl Rustig aan
et Pole kiiret
fo Tak tað róliga
fi Malttia
fr Pas si vite
de Immer mit der Ruhe
el Με το πάσο σου
he לאט לאט
hu Csak semmi pánik
is Rólegur nú
id Sabar Dulu
it Calma e sangue freddo
ja 焦らず勝つ
ko 침착하게
lv Lēnām un pārdomāti
lt Neskubėk
no Rolig nå
pl Spokojnie
pt Calma lá
ro Încet și sigur
ru Без спешки
sh Polako
sk Len pokoj
sl Počasi
es Con calma
sv Ta det lugnt
th ใจเย็นๆ
tr Sakin ol
uk Без поспіху
vi Bình tĩnh
zh 稳操胜券
hi धैर्य रखो
hk 穩操勝券
tw 穩操勝券
hr Polako
ms Bertenang
lb Roueg bleiwen
""")

T("Win the duel after the field narrows to two", """
af Wen die tweestryd wanneer net twee oorbly
ar اربح المبارزة حين يبقى لاعبان فقط
eu Irabazi duelua bi jokalari geratzen direnean
be Выйграйце дуэль, калі застанецца двое
bg Спечелете дуела, когато останат двама
ca Guanya el duel quan només en quedin dos
cs Vyhraj souboj, když zbudou jen dva
da Vind duellen, når der kun er to tilbage
nl Win het duel als er nog maar twee over zijn
et Võida duell, kui alles on jäänud kaks
fo Vinn tvíbardagan, tá ið bara tveir eru eftir
fi Voita kaksintaistelu, kun jäljellä on kaksi
fr Gagner le duel quand il ne reste que deux joueurs
de Gewinne das Duell, wenn nur noch zwei übrig sind
el Κέρδισε τη μονομαχία όταν μείνουν δύο
he נצח בדו־קרב כשנשארים שניים
hu Nyerd meg a párharcot, amikor ketten maradtok
is Vinndu einvígið þegar tveir eru eftir
id Menangkan duel saat tersisa dua pemain
it Vinci il duello quando restano in due
ja 2人に絞られた対決で勝つ
ko 두 명이 남은 결투에서 이기기
lv Uzvari divcīņā, kad palikuši divi
lt Laimėkite dvikovą, kai lieka du
no Vinn duellen når det bare er to igjen
pl Wygraj pojedynek, gdy zostanie dwóch graczy
pt Vença o duelo quando restarem só dois
ro Câștigă duelul când rămân doar doi
ru Выиграйте дуэль, когда останутся двое
sh Pobedi u duelu kad ostanu dvojica
sk Vyhraj súboj, keď zostanú len dvaja
sl Zmagaj v dvoboju, ko ostaneta dva
es Gana el duelo cuando solo queden dos
sv Vinn duellen när bara två är kvar
th ชนะการดวลเมื่อเหลือผู้เล่นสองคน
tr İki kişi kaldığında düelloyu kazan
uk Виграйте дуель, коли залишаться двоє
vi Thắng trận đấu tay đôi khi chỉ còn hai người
zh 剩下两人时赢得对决
hi दो खिलाड़ी बचने पर मुकाबला जीतें
hk 剩下兩人時贏得對決
tw 剩下兩人時贏得對決
hr Pobijedi u dvoboju kad ostanu dvojica
ms Menang duel apabila tinggal dua pemain
lb Gewann den Duell, wann nëmmen nach zwee iwwreg sinn
""")
T("Unstoppable", """
af Onkeerbaar
ar لا يمكن إيقافه
eu Geldiezina
be Нястрымны
bg Неудържим
ca Imparable
cs Nezastavitelný
da Ustoppelig
nl Onstuitbaar
et Peatamatu
fo Óstøðgandi
fi Pysäyttämätön
fr Inarrêtable
de Unaufhaltsam
el Ασταμάτητος
he בלתי ניתן לעצירה
hu Megállíthatatlan
is Óstöðvandi
id Tak Terbendung
it Inarrestabile
ja 止まらない
ko 멈출 수 없는
lv Neapturams
lt Nesustabdomas
no Ustoppelig
pl Niepowstrzymany
pt Imparável
ro De neoprit
ru Неудержимый
sh Nezaustavljiv
sk Nezastaviteľný
sl Neustavljiv
es Imparable
sv Ostoppbar
th หยุดไม่อยู่
tr Durdurulamaz
uk Нестримний
vi Không thể cản
zh 势不可挡
hi अजेय
hk 勢不可擋
tw 勢不可擋
hr Nezaustavljiv
ms Tidak Dapat Dihalang
lb Net ze stoppen
""")

T("Finish a game after 7 wins in a row", """
af Voltooi 'n spel ná 7 oorwinnings op 'n ry
ar أنهِ لعبة بعد 7 انتصارات متتالية
eu Amaitu partida bat jarraian 7 aldiz irabazi ondoren
be Скончыце гульню пасля 7 перамог запар
bg Завършете игра след 7 поредни победи
ca Acaba una partida després de 7 victòries seguides
cs Dohraj hru po 7 výhrách v řadě
da Afslut et spil efter 7 sejre i træk
nl Rond een spel af na 7 overwinningen op rij
et Lõpeta mäng pärast 7 võitu järjest
fo Lúka eitt spæl eftir 7 sigrar á rað
fi Päätä peli 7 peräkkäisen voiton jälkeen
fr Terminer une partie après 7 victoires d'affilée
de Beende ein Spiel nach 7 Siegen in Folge
el Τελείωσε ένα παιχνίδι μετά από 7 συνεχόμενες νίκες
he סיים משחק אחרי 7 ניצחונות ברצף
hu Fejezz be egy játszmát 7 egymás utáni győzelem után
is Ljúktu leik eftir 7 sigra í röð
id Selesaikan permainan setelah 7 kemenangan beruntun
it Finisci una partita dopo 7 vittorie di fila
ja 7連勝の後にゲームを終える
ko 7연승 후 게임 마치기
lv Pabeidz spēli pēc 7 uzvarām pēc kārtas
lt Užbaikite žaidimą po 7 pergalių iš eilės
no Fullfør et spill etter 7 seire på rad
pl Ukończ grę po 7 zwycięstwach z rzędu
pt Termine um jogo depois de 7 vitórias seguidas
ro Termină un joc după 7 victorii la rând
ru Завершите игру после 7 побед подряд
sh Završi igru posle 7 pobeda zaredom
sk Dohraj hru po 7 výhrach za sebou
sl Končaj igro po 7 zaporednih zmagah
es Termina una partida tras 7 victorias seguidas
sv Avsluta ett spel efter 7 vinster i rad
th จบเกมหลังชนะติดต่อกัน 7 ครั้ง
tr Üst üste 7 galibiyetten sonra bir oyunu bitir
uk Завершіть гру після 7 перемог поспіль
vi Kết thúc một ván sau 7 trận thắng liên tiếp
zh 连胜 7 局后完成一局
hi लगातार 7 जीत के बाद एक खेल पूरा करें
hk 連勝 7 局後完成一局
tw 連勝 7 局後完成一局
hr Završi igru nakon 7 pobjeda zaredom
ms Tamatkan permainan selepas 7 kemenangan berturut-turut
lb Maach e Spill fäerdeg no 7 Victoiren hannerteneen
""")

T("No Thanks", """
af Nee dankie
ar لا شكرًا
eu Ez, eskerrik asko
be Не, дзякуй
bg Не, благодаря
ca No, gràcies
cs Ne, díky
da Nej tak
nl Nee, bedankt
et Ei, aitäh
fo Nei takk
fi Ei kiitos
fr Non merci
de Nein danke
el Όχι, ευχαριστώ
he לא תודה
hu Köszönöm, nem
is Nei takk
id Tidak, Terima Kasih
it No, grazie
ja いりません
ko 사양할게요
lv Nē, paldies
lt Ne, ačiū
no Nei takk
pl Nie, dziękuję
pt Não, obrigado
ro Nu, mulțumesc
ru Нет, спасибо
sh Ne, hvala
sk Nie, ďakujem
sl Ne, hvala
es No, gracias
sv Nej tack
th ไม่ล่ะ ขอบคุณ
tr Hayır, teşekkürler
uk Ні, дякую
vi Không, cảm ơn
zh 不用了，谢谢
hi जी नहीं, धन्यवाद
hk 不用了，謝謝
tw 不用了，謝謝
hr Ne, hvala
ms Tidak, Terima Kasih
lb Nee merci
""")

T("Finish a game without taking", """
af Voltooi 'n spel sonder om op te vat
ar أنهِ لعبة دون أن تأخذ أي ورقة
eu Amaitu partida bat kartarik hartu gabe
be Скончыце гульню, ні разу не ўзяўшы
bg Завършете игра, без да вземате
ca Acaba una partida sense agafar cap carta
cs Dohraj hru, aniž bys bral
da Afslut et spil uden at tage kort
nl Rond een spel af zonder te pakken
et Lõpeta mäng ilma kaarte võtmata
fo Lúka eitt spæl uttan at taka kort
fi Päätä peli ottamatta kortteja
fr Terminer une partie sans prendre
de Beende ein Spiel, ohne aufzunehmen
el Τελείωσε ένα παιχνίδι χωρίς να πάρεις φύλλα
he סיים משחק בלי לקחת
hu Fejezz be egy játszmát felvétel nélkül
is Ljúktu leik án þess að taka
id Selesaikan permainan tanpa mengambil kartu
it Finisci una partita senza prendere
ja 一度も取らずにゲームを終える
ko 한 번도 가져가지 않고 게임 마치기
lv Pabeidz spēli, ne reizi neņemot
lt Užbaikite žaidimą nė karto neėmę
no Fullfør et spill uten å ta kort
pl Ukończ grę, ani razu nie biorąc
pt Termine um jogo sem pegar cartas
ro Termină un joc fără să iei cărți
ru Завершите игру, ни разу не взяв
sh Završi igru bez uzimanja
sk Dohraj hru bez brania
sl Končaj igro brez jemanja
es Termina una partida sin recoger
sv Avsluta ett spel utan att ta kort
th จบเกมโดยไม่รับไพ่เลย
tr Hiç kart almadan bir oyunu bitir
uk Завершіть гру, жодного разу не взявши
vi Kết thúc một ván mà không nhận bài
zh 不收牌完成一局
hi बिना पत्ते उठाए एक खेल पूरा करें
hk 不收牌完成一局
tw 不收牌完成一局
hr Završi igru bez uzimanja
ms Tamatkan permainan tanpa mengambil kad
lb Maach e Spill fäerdeg, ouni ze huelen
""")

T("Unequal Fight", """
af Ongelyke stryd
ar قتال غير متكافئ
eu Borroka desorekatua
be Няроўны бой
bg Неравна битка
ca Lluita desigual
cs Nerovný boj
da Ulige kamp
nl Ongelijke strijd
et Ebavõrdne võitlus
fo Ójavnur bardagi
fi Epätasainen taistelu
fr Combat inégal
de Ungleicher Kampf
el Άνιση μάχη
he קרב לא שוויוני
hu Egyenlőtlen küzdelem
is Ójafn leikur
id Pertarungan Tak Seimbang
it Lotta impari
ja 不利な戦い
ko 불리한 싸움
lv Nevienlīdzīga cīņa
lt Nelygi kova
no Ulik kamp
pl Nierówna walka
pt Luta desigual
ro Luptă inegală
ru Неравный бой
sh Neravna borba
sk Nerovný boj
sl Neenakopraven boj
es Lucha desigual
sv Ojämn kamp
th ศึกที่ไม่สมน้ำสมเนื้อ
tr Eşitsiz mücadele
uk Нерівний бій
vi Cuộc chiến chênh lệch
zh 以弱胜强
hi असमान लड़ाई
hk 以弱勝強
tw 以弱勝強
hr Neravna borba
ms Pertarungan Tidak Seimbang
lb Ongläiche Kampf
""")

T("Win holding at most one trump after every deal", """
af Wen met hoogstens een troef ná elke uitdeel
ar اربح وفي يدك ورقة رابحة واحدة على الأكثر بعد كل توزيع
eu Irabazi banaketa bakoitzaren ondoren gehienez triunfo bat izanda
be Выйграйце, маючы пасля кожнай раздачы не больш за адзін козыр
bg Спечелете, като след всяко раздаване имате най-много един коз
ca Guanya amb com a màxim un triomf després de cada repartiment
cs Vyhraj s nejvýše jedním trumfem po každém rozdání
da Vind med højst én trumf efter hver uddeling
nl Win met hoogstens één troef na elke deling
et Võida, hoides pärast iga jagamist kõige rohkem üht trumpi
fo Vinn við í mesta lagi einum trumfi eftir hvørja býting
fi Voita, kun sinulla on jokaisen jaon jälkeen enintään yksi valtti
fr Gagner avec au plus un atout après chaque donne
de Gewinne mit höchstens einem Trumpf nach jedem Geben
el Κέρδισε έχοντας το πολύ ένα ατού μετά από κάθε μοίρασμα
he נצח כשבידך לכל היותר שליט אחד אחרי כל חלוקה
hu Nyerj úgy, hogy minden osztás után legfeljebb egy adud van
is Vinndu með í mesta lagi eitt tromp eftir hverja gjöf
id Menang dengan paling banyak satu truf setelah setiap pembagian
it Vinci con al massimo una briscola dopo ogni distribuzione
ja 配られるたびに切り札が1枚以下のまま勝つ
ko 매번 카드를 받은 뒤 트럼프가 1장 이하인 채로 이기기
lv Uzvari, pēc katras dalīšanas turot ne vairāk kā vienu trumpi
lt Laimėkite po kiekvieno dalijimo turėdami ne daugiau kaip vieną kozirį
no Vinn med høyst én trumf etter hver utdeling
pl Wygraj, mając po każdym rozdaniu najwyżej jeden atut
pt Vença com no máximo um trunfo após cada distribuição
ro Câștigă având cel mult un atu după fiecare împărțire
ru Выиграйте, имея после каждой раздачи не больше одного козыря
sh Pobedi sa najviše jednim adutom posle svakog deljenja
sk Vyhraj s najviac jedným tromfom po každom rozdaní
sl Zmagaj z največ enim adutom po vsakem deljenju
es Gana con un triunfo como máximo tras cada reparto
sv Vinn med högst en trumf efter varje given
th ชนะโดยมีไพ่ทรัมป์ไม่เกินหนึ่งใบหลังการแจกทุกครั้ง
tr Her dağıtımdan sonra en fazla bir kozla kazan
uk Виграйте, маючи після кожної роздачі не більше одного козиря
vi Thắng khi sau mỗi lần chia chỉ có tối đa một lá chủ
zh 每次发牌后最多一张王牌并获胜
hi हर बँटवारे के बाद अधिकतम एक तुरुप रखकर जीतें
hk 每次發牌後最多一張王牌並獲勝
tw 每次發牌後最多一張王牌並獲勝
hr Pobijedi s najviše jednim adutom nakon svakog dijeljenja
ms Menang dengan paling banyak satu truf selepas setiap agihan
lb Gewann mat héchstens engem Trumpf no all Ausdeelen
""")

T("Unbroken", """
af Ongebroke
ar لا ينكسر
eu Hautsi gabea
be Нязломны
bg Несломим
ca Invicte
cs Nezlomný
da Ubrudt
nl Ongebroken
et Murdumatu
fo Óbrotin
fi Murtumaton
fr Inébranlable
de Ungebrochen
el Αλύγιστος
he בלתי שביר
hu Megtörhetetlen
is Óbugaður
id Tak Terpatahkan
it Indomito
ja 不屈
ko 불굴
lv Nesalaužams
lt Nepalaužiamas
no Ubrutt
pl Niezłomny
pt Inquebrável
ro De neînfrânt
ru Несломленный
sh Neslomljiv
sk Nezlomný
sl Nezlomljiv
es Inquebrantable
sv Obruten
th ไม่ย่อท้อ
tr Yılmaz
uk Незламний
vi Bất khuất
zh 百折不挠
hi अटूट
hk 百折不撓
tw 百折不撓
hr Neslomljiv
ms Tidak Tergugat
lb Onerschëtterlech
""")

T("Win after holding half of all the cards", """
af Wen nadat jy die helfte van al die kaarte gehou het
ar اربح بعد أن تحمل نصف الأوراق كلها
eu Irabazi karta guztien erdiak eskuan izan ondoren
be Выйграйце, патрымаўшы ў руцэ палову ўсіх карт
bg Спечелете, след като сте държали половината от всички карти
ca Guanya després d'haver tingut la meitat de totes les cartes
cs Vyhraj poté, co jsi držel polovinu všech karet
da Vind efter at have haft halvdelen af alle kortene
nl Win nadat je de helft van alle kaarten had
et Võida pärast seda, kui hoidsid pooli kõigist kaartidest
fo Vinn eftir at hava havt helvtina av øllum kortunum
fi Voita sen jälkeen, kun kädessäsi oli puolet kaikista korteista
fr Gagner après avoir eu la moitié de toutes les cartes
de Gewinne, nachdem du die Hälfte aller Karten hattest
el Κέρδισε αφού κράτησες τα μισά από όλα τα φύλλα
he נצח אחרי שהחזקת חצי מכל הקלפים
hu Nyerj úgy, hogy egyszer nálad volt az összes lap fele
is Vinndu eftir að hafa haldið á helmingi allra spilanna
id Menang setelah memegang separuh dari semua kartu
it Vinci dopo aver avuto in mano metà di tutte le carte
ja 全カードの半分を手にした後で勝つ
ko 전체 카드의 절반을 든 적이 있는 게임에서 이기기
lv Uzvari pēc tam, kad esi turējis pusi no visām kārtīm
lt Laimėkite po to, kai laikėte pusę visų kortų
no Vinn etter å ha hatt halvparten av alle kortene
pl Wygraj po tym, jak miałeś połowę wszystkich kart
pt Vença depois de ter tido metade de todas as cartas
ro Câștigă după ce ai ținut jumătate din toate cărțile
ru Выиграйте, подержав в руке половину всех карт
sh Pobedi nakon što si držao pola svih karata
sk Vyhraj po tom, čo si držal polovicu všetkých kariet
sl Zmagaj, potem ko si imel polovico vseh kart
es Gana después de haber tenido la mitad de todas las cartas
sv Vinn efter att ha haft hälften av alla kort
th ชนะหลังจากเคยถือไพ่ครึ่งหนึ่งของทั้งหมด
tr Tüm kartların yarısını elinde tuttuktan sonra kazan
uk Виграйте, потримавши в руці половину всіх карт
vi Thắng sau khi từng cầm một nửa số bài
zh 曾握有半副牌后获胜
hi सभी पत्तों में से आधे हाथ में रखने के बाद जीतें
hk 曾握有半副牌後獲勝
tw 曾握有半副牌後獲勝
hr Pobijedi nakon što si držao pola svih karata
ms Menang selepas memegang separuh daripada semua kad
lb Gewann, nodeems s de d'Hallschent vun alle Kaarten haats
""")

T("Cycle", """
af Kringloop
ar الدورة
eu Zikloa
be Круг
bg Кръг
ca Cicle
cs Kolečko
da Kredsløb
nl Rondje
et Ring
fo Ringur
fi Kierros
fr Le tour de table
de Rundlauf
el Κύκλος
he מעגל
hu Körbe
is Hringur
id Putaran
it Giro completo
ja 一周
ko 한 바퀴
lv Aplis
lt Ratas
no Runden rundt
pl Pełne koło
pt Volta completa
ro Cerc complet
ru По кругу
sh Krug
sk Kolečko
sl Krog
es Vuelta completa
sv Varvet runt
th ครบรอบ
tr Tam tur
uk По колу
vi Vòng tròn
zh 转一圈
hi पूरा चक्कर
hk 轉一圈
tw 轉一圈
hr Krug
ms Pusingan
lb Ronn ëm den Dësch
""")

T("Transfer an attack that went round the table", """
af Gee 'n aanval aan wat reeds die tafel rondgegaan het
ar حوِّل هجومًا دار حول الطاولة كلها
eu Transferitu mahaiari buelta eman dion eraso bat
be Перавядзіце атаку, якая прайшла вакол стала
bg Прехвърлете атака, обиколила цялата маса
ca Transfereix un atac que ha fet la volta a la taula
cs Přehoď útok, který obešel celý stůl
da Send et angreb videre, der er gået hele bordet rundt
nl Schuif een aanval door die de hele tafel rond is gegaan
et Anna edasi rünnak, mis on käinud ümber laua
fo Send eitt álop víðari, sum er farið rundan um borðið
fi Siirrä hyökkäys, joka on kiertänyt koko pöydän
fr Transférer une attaque qui a fait le tour de la table
de Schiebe einen Angriff weiter, der um den ganzen Tisch lief
el Μεταβίβασε μια επίθεση που έκανε τον γύρο του τραπεζιού
he העבר התקפה שהקיפה את כל השולחן
hu Tolj tovább egy támadást, amely körbejárta az asztalt
is Sendu áfram sókn sem hefur farið hringinn um borðið
id Oper serangan yang sudah mengelilingi meja
it Passa un attacco che ha fatto il giro del tavolo
ja テーブルを一周した攻撃をパス回しする
ko 테이블을 한 바퀴 돈 공격을 넘기기
lv Pārsūti uzbrukumu, kas apgājis apkārt galdam
lt Permeskite puolimą, apėjusį visą stalą
no Send videre et angrep som har gått rundt bordet
pl Przełóż atak, który obszedł cały stół
pt Transfira um ataque que deu a volta à mesa
ro Transferă un atac care a făcut turul mesei
ru Переведите атаку, прошедшую вокруг стола
sh Prebaci napad koji je obišao ceo sto
sk Prehoď útok, ktorý obišiel celý stôl
sl Prenesi napad, ki je obkrožil mizo
es Transfiere un ataque que haya dado la vuelta a la mesa
sv Skicka vidare ett anfall som gått runt hela bordet
th โยนต่อการโจมตีที่วนรอบโต๊ะแล้ว
tr Masayı dolaşmış bir saldırıyı aktar
uk Переведіть атаку, що пройшла навколо столу
vi Chuyển một đợt tấn công đã đi hết một vòng bàn
zh 转移一次绕桌一圈的进攻
hi मेज़ का पूरा चक्कर लगा चुके हमले को आगे बढ़ाएँ
hk 轉移一次繞枱一圈的進攻
tw 轉移一次繞桌一圈的進攻
hr Prebaci napad koji je obišao cijeli stol
ms Pindahkan serangan yang telah mengelilingi meja
lb Gëff en Ugrëff weider, deen ëm den Dësch gaangen ass
""")

T("Default settings restored", """
af Verstekinstellings herstel
ar تمت استعادة الإعدادات الافتراضية
eu Ezarpen lehenetsiak berrezarri dira
be Налады па змаўчанні адноўлены
bg Настройките по подразбиране са възстановени
ca S'ha restablert la configuració per defecte
cs Výchozí nastavení obnoveno
da Standardindstillingerne er gendannet
nl Standaardinstellingen hersteld
et Vaikeseaded taastatud
fo Vanligu stillingarnar eru endurskapaðar
fi Oletusasetukset palautettu
fr Réglages par défaut rétablis
de Standardeinstellungen wiederhergestellt
el Οι προεπιλεγμένες ρυθμίσεις επανήλθαν
he הגדרות ברירת המחדל שוחזרו
hu Alapértelmezett beállítások visszaállítva
is Sjálfgefnar stillingar endurheimtar
id Pengaturan bawaan dipulihkan
it Impostazioni predefinite ripristinate
ja 初期設定に戻しました
ko 기본 설정으로 복원했습니다
lv Noklusējuma iestatījumi atjaunoti
lt Numatytieji nustatymai atkurti
no Standardinnstillingene er gjenopprettet
pl Przywrócono ustawienia domyślne
pt Configurações padrão restauradas
ro Setările implicite au fost restabilite
ru Настройки по умолчанию восстановлены
sh Podrazumevana podešavanja su vraćena
sk Predvolené nastavenia obnovené
sl Privzete nastavitve so obnovljene
es Ajustes predeterminados restablecidos
sv Standardinställningarna återställda
th คืนค่าการตั้งค่าเริ่มต้นแล้ว
tr Varsayılan ayarlar geri yüklendi
uk Налаштування за замовчуванням відновлено
vi Đã khôi phục cài đặt mặc định
zh 已恢复默认设置
hi डिफ़ॉल्ट सेटिंग्स बहाल हो गईं
hk 已還原預設設定
tw 已還原預設設定
hr Zadane postavke su vraćene
ms Tetapan lalai dipulihkan
lb Standardastellungen zréckgesat
""")


# ---- writing the files ------------------------------------------------------------------------

def pair_line(key, value):
    # Compact, UTF-8 as it is (not \u escapes), in the key/value order the game's reader expects.
    return json.dumps({"key": key, "value": value}, ensure_ascii=False, separators=(",", ":")) + "\n"


def file_bytes(keys, code):
    out = ["\ufeff"]
    for key in keys:
        texts = TEXTS[key]
        out.append(pair_line(key, texts.get(code, key) if code == "en" else texts[code]))
    return "".join(out).encode("utf-8")


def main():
    folder = pathlib.Path(__file__).resolve().parent
    keys = [k for k in (folder / "keys.txt").read_text(encoding="utf-8").split("\n") if k]
    problems = [f"keys.txt lists {k!r} twice" for k in set(keys) if keys.count(k) > 1]
    problems += [f"no texts for {k!r}" for k in keys if k not in TEXTS]
    problems += [f"texts for {k!r}, which keys.txt does not list" for k in TEXTS if k not in keys]
    for key in keys:
        missing = [c for c in LANGUAGES if c != "en" and c not in TEXTS.get(key, {c: ""})]
        if missing:
            problems.append(f"{key!r} lacks {', '.join(missing)}")
    if problems:
        print("\n".join(problems), file=sys.stderr)
        return 1
    check = "--check" in sys.argv[1:]
    stale = []
    for code, name in LANGUAGES.items():
        path = folder / f"{name}.json"
        data = file_bytes(keys, code)
        if check:
            if not path.exists() or path.read_bytes() != data:
                stale.append(path.name)
        elif not path.exists() or path.read_bytes() != data:
            path.write_bytes(data)
    if stale:
        print("out of date: " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
