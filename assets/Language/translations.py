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

# ---- the How to play page -----------------------------------------------------------------------

T("How to play", """
af Hoe om te speel
ar طريقة اللعب
eu Nola jokatu
be Як гуляць
bg Как се играе
ca Com es juga
cs Jak hrát
da Sådan spiller du
nl Zo speel je
et Kuidas mängida
fo Soleiðis spælir tú
fi Näin pelaat
fr Comment jouer
de So wird gespielt
el Πώς παίζεται
he איך משחקים
hu A játék menete
is Svona er spilað
id Cara bermain
it Come si gioca
ja 遊び方
ko 게임 방법
lv Kā spēlēt
lt Kaip žaisti
no Slik spiller du
pl Jak grać
pt Como jogar
ro Cum se joacă
ru Как играть
sh Kako se igra
sk Ako hrať
sl Kako igrati
es Cómo se juega
sv Så spelar du
th วิธีเล่น
tr Nasıl oynanır
uk Як грати
vi Cách chơi
zh 玩法说明
hi कैसे खेलें
hk 玩法說明
tw 玩法說明
hr Kako se igra
ms Cara bermain
lb Sou gëtt gespillt
""")

T("The aim", """
af Die doel
ar الهدف
eu Helburua
be Мэта
bg Целта
ca L'objectiu
cs Cíl hry
da Målet
nl Het doel
et Eesmärk
fo Málið
fi Tavoite
fr Le but
de Das Ziel
el Ο στόχος
he המטרה
hu A cél
is Markmiðið
id Tujuan
it Lo scopo
ja 目的
ko 목표
lv Mērķis
lt Tikslas
no Målet
pl Cel gry
pt O objetivo
ro Scopul
ru Цель игры
sh Cilj
sk Cieľ hry
sl Cilj
es El objetivo
sv Målet
th เป้าหมาย
tr Amaç
uk Мета гри
vi Mục tiêu
zh 目标
hi लक्ष्य
hk 目標
tw 目標
hr Cilj
ms Matlamat
lb D'Zil
""")

T("Get rid of all your cards. The last player still holding cards loses.", """
af Raak ontslae van al jou kaarte. Die laaste speler wat nog kaarte hou, verloor.
ar تخلّص من كل أوراقك. آخر لاعب تبقى معه أوراق يخسر.
eu Kendu zure karta guztiak. Oraindik kartak dituen azken jokalariak galtzen du.
be Пазбаўцеся ад усіх сваіх карт. Прайграе апошні, у каго засталіся карты.
bg Отървете се от всичките си карти. Губи последният играч, който още държи карти.
ca Desfés-te de totes les teves cartes. Perd l'últim jugador que encara té cartes.
cs Zbav se všech svých karet. Prohrává poslední hráč, který ještě drží karty.
da Kom af med alle dine kort. Den sidste spiller, der stadig har kort, taber.
nl Raak al je kaarten kwijt. De laatste speler die nog kaarten heeft, verliest.
et Vabane kõigist oma kaartidest. Kaotab viimane mängija, kelle käes on veel kaarte.
fo Slepp av við øll tíni kort. Seinasti spælarin, sum enn hevur kort, tapir.
fi Pääse eroon kaikista korteistasi. Häviää viimeinen pelaaja, jolla on vielä kortteja.
fr Débarrasse-toi de toutes tes cartes. Le dernier joueur qui a encore des cartes perd.
de Werde alle deine Karten los. Wer als Letzter noch Karten hat, verliert.
el Ξεφορτώσου όλα σου τα φύλλα. Χάνει ο τελευταίος παίκτης που κρατά ακόμη φύλλα.
he היפטר מכל הקלפים שלך. השחקן האחרון שעדיין מחזיק קלפים מפסיד.
hu Szabadulj meg az összes lapodtól. Az utolsó játékos veszít, akinél még van lap.
is Losaðu þig við öll spilin þín. Síðasti leikmaðurinn sem enn er með spil tapar.
id Habiskan semua kartumu. Pemain terakhir yang masih memegang kartu kalah.
it Liberati di tutte le tue carte. Perde l'ultimo giocatore che ha ancora carte.
ja 手札をすべてなくしましょう。最後まで手札が残ったプレイヤーの負けです。
ko 가진 카드를 모두 없애세요. 마지막까지 카드를 들고 있는 플레이어가 집니다.
lv Atbrīvojies no visām savām kārtīm. Zaudē pēdējais spēlētājs, kuram vēl ir kārtis.
lt Atsikratykite visų savo kortų. Pralaimi paskutinis žaidėjas, kuriam dar liko kortų.
no Bli kvitt alle kortene dine. Den siste spilleren som fortsatt har kort, taper.
pl Pozbądź się wszystkich kart. Przegrywa ostatni gracz, który nadal ma karty.
pt Livre-se de todas as suas cartas. O último jogador que ainda tiver cartas perde.
ro Scapă de toate cărțile tale. Pierde ultimul jucător care mai are cărți.
ru Избавьтесь от всех своих карт. Проигрывает последний, у кого остались карты.
sh Oslobodi se svih svojih karata. Gubi poslednji igrač koji još drži karte.
sk Zbav sa všetkých svojich kariet. Prehráva posledný hráč, ktorý ešte drží karty.
sl Znebi se vseh svojih kart. Izgubi zadnji igralec, ki še drži karte.
es Deshazte de todas tus cartas. Pierde el último jugador que aún tenga cartas.
sv Bli av med alla dina kort. Den sista spelaren som fortfarande har kort förlorar.
th กำจัดไพ่ในมือให้หมด ผู้เล่นคนสุดท้ายที่ยังมีไพ่เหลือเป็นผู้แพ้
tr Tüm kartlarından kurtul. Elinde hâlâ kart olan son oyuncu kaybeder.
uk Позбудьтеся всіх своїх карт. Програє останній, у кого залишилися карти.
vi Đánh hết bài trên tay. Người cuối cùng còn giữ bài là người thua.
zh 出完手中所有的牌。最后一个还有牌的玩家输。
hi अपने सारे पत्ते निकाल दें। जिस खिलाड़ी के पास आख़िर तक पत्ते बचे रहते हैं, वह हारता है।
hk 出完手上所有的牌。最後一個仍有牌的玩家輸。
tw 出完手中所有的牌。最後一個還有牌的玩家輸。
hr Riješi se svih svojih karata. Gubi posljednji igrač koji još drži karte.
ms Habiskan semua kad anda. Pemain terakhir yang masih memegang kad kalah.
lb Gëff all deng Kaarte lass. Wien als Leschten nach Kaarten huet, verléiert.
""")

T("You play against one computer opponent.", """
af Jy speel teen een rekenaarteenstander.
ar تلعب ضد خصم واحد يديره الحاسوب.
eu Ordenagailuko aurkari baten aurka jokatzen duzu.
be Вы гуляеце супраць аднаго камп'ютарнага суперніка.
bg Играете срещу един компютърен противник.
ca Jugues contra un rival controlat per l'ordinador.
cs Hraješ proti jednomu počítačovému soupeři.
da Du spiller mod én computermodstander.
nl Je speelt tegen één computertegenstander.
et Mängid ühe arvutivastase vastu.
fo Tú spælir ímóti einum teldumótspælara.
fi Pelaat yhtä tietokonevastustajaa vastaan.
fr Tu joues contre un adversaire dirigé par l'ordinateur.
de Du spielst gegen einen Computergegner.
el Παίζεις με έναν αντίπαλο του υπολογιστή.
he אתה משחק נגד יריב ממוחשב אחד.
hu Egy számítógépes ellenfél ellen játszol.
is Þú spilar við einn tölvumótherja.
id Kamu bermain melawan satu lawan komputer.
it Giochi contro un avversario controllato dal computer.
ja コンピューターの対戦相手1人と対戦します。
ko 컴퓨터 상대 1명과 대결합니다.
lv Tu spēlē pret vienu datora pretinieku.
lt Žaidžiate prieš vieną kompiuterio varžovą.
no Du spiller mot én datamaskinmotstander.
pl Grasz przeciw jednemu przeciwnikowi komputerowemu.
pt Você joga contra um adversário controlado pelo computador.
ro Joci împotriva unui adversar controlat de calculator.
ru Вы играете против одного компьютерного соперника.
sh Igraš protiv jednog protivnika kojim upravlja računar.
sk Hráš proti jednému počítačovému súperovi.
sl Igraš proti enemu računalniškemu nasprotniku.
es Juegas contra un rival controlado por el ordenador.
sv Du spelar mot en datormotståndare.
th คุณเล่นกับคู่แข่งที่เป็นคอมพิวเตอร์ 1 คน
tr Bir bilgisayar rakibine karşı oynuyorsun.
uk Ви граєте проти одного комп'ютерного суперника.
vi Bạn chơi với một đối thủ máy.
zh 你的对手是一名电脑玩家。
hi आप कंप्यूटर के एक विरोधी के ख़िलाफ़ खेलते हैं।
hk 你的對手是一名電腦玩家。
tw 你的對手是一名電腦玩家。
hr Igraš protiv jednog računalnog protivnika.
ms Anda bermain menentang satu lawan komputer.
lb Du spills géint ee Computergéigner.
""")

T("You play against {0} computer opponents.", """
af Jy speel teen {0} rekenaarteenstanders.
ar عدد الخصوم الذين يديرهم الحاسوب: {0}.
eu Ordenagailuko {0} aurkariren aurka jokatzen duzu.
be Камп'ютарных супернікаў супраць вас: {0}.
bg Играете срещу {0} компютърни противници.
ca Jugues contra {0} rivals controlats per l'ordinador.
cs Počet počítačových soupeřů: {0}.
da Du spiller mod {0} computermodstandere.
nl Je speelt tegen {0} computertegenstanders.
et Mängid {0} arvutivastase vastu.
fo Tú spælir ímóti {0} teldumótspælarum.
fi Pelaat {0} tietokonevastustajaa vastaan.
fr Tu joues contre {0} adversaires dirigés par l'ordinateur.
de Du spielst gegen {0} Computergegner.
el Παίζεις με {0} αντιπάλους του υπολογιστή.
he אתה משחק נגד {0} יריבים ממוחשבים.
hu {0} számítógépes ellenfél ellen játszol.
is Þú spilar við {0} tölvumótherja.
id Kamu bermain melawan {0} lawan komputer.
it Giochi contro {0} avversari controllati dal computer.
ja コンピューターの対戦相手{0}人と対戦します。
ko 컴퓨터 상대 {0}명과 대결합니다.
lv Tu spēlē pret {0} datora pretiniekiem.
lt Žaidžiate prieš {0} kompiuterio varžovus.
no Du spiller mot {0} datamaskinmotstandere.
pl Liczba przeciwników komputerowych: {0}.
pt Você joga contra {0} adversários controlados pelo computador.
ro Joci împotriva a {0} adversari controlați de calculator.
ru Компьютерных соперников против вас: {0}.
sh Broj protivnika kojima upravlja računar: {0}.
sk Počet počítačových súperov: {0}.
sl Število računalniških nasprotnikov: {0}.
es Juegas contra {0} rivales controlados por el ordenador.
sv Du spelar mot {0} datormotståndare.
th คุณเล่นกับคู่แข่งที่เป็นคอมพิวเตอร์ {0} คน
tr {0} bilgisayar rakibine karşı oynuyorsun.
uk Комп'ютерних суперників проти вас: {0}.
vi Bạn chơi với {0} đối thủ máy.
zh 你的对手是 {0} 名电脑玩家。
hi आप कंप्यूटर के {0} विरोधियों के ख़िलाफ़ खेलते हैं।
hk 你的對手是 {0} 名電腦玩家。
tw 你的對手是 {0} 名電腦玩家。
hr Broj računalnih protivnika: {0}.
ms Anda bermain menentang {0} lawan komputer.
lb Du spills géint {0} Computergéigner.
""")

T("The deal", """
af Die uitdeling
ar التوزيع
eu Banaketa
be Раздача
bg Раздаването
ca El repartiment
cs Rozdávání
da Kortgivningen
nl Het delen
et Jagamine
fo Býtið
fi Jako
fr La distribution
de Das Geben
el Το μοίρασμα
he החלוקה
hu Az osztás
is Gjöfin
id Pembagian kartu
it La distribuzione
ja 配り方
ko 카드 나누기
lv Dalīšana
lt Dalijimas
no Utdelingen
pl Rozdanie
pt A distribuição
ro Împărțirea
ru Раздача
sh Deljenje
sk Rozdávanie
sl Deljenje
es El reparto
sv Given
th การแจกไพ่
tr Dağıtım
uk Роздача
vi Chia bài
zh 发牌
hi पत्ते बाँटना
hk 派牌
tw 發牌
hr Dijeljenje
ms Pembahagian kad
lb D'Ginn
""")

T("A deck of 24 cards: nine to ace in each suit.", """
af 'n Pak van 24 kaarte: nege tot aas in elke kleur.
ar رزمة من 24 ورقة: من التسعة إلى الآس في كل نوع.
eu 24 kartako sorta: bederatzitik batekora palo bakoitzean.
be Калода з 24 карт: ад дзявяткі да туза кожнай масці.
bg Тесте от 24 карти: от деветка до асо във всяка боя.
ca Una baralla de 24 cartes: del nou a l'as de cada pal.
cs Balíček 24 karet: od devítky po eso v každé barvě.
da Et kortspil med 24 kort: ni til es i hver kulør.
nl Een kaartspel van 24 kaarten: negen tot en met aas in elke kleur.
et 24 kaardiga pakk: igas mastis üheksast ässani.
fo Eitt kortspæl við 24 kortum: níggju til ess í hvørjum liti.
fi 24 kortin pakka: yhdeksiköstä ässään joka maassa.
fr Un jeu de 24 cartes : du neuf à l'as dans chaque couleur.
de Ein Spiel mit 24 Karten: Neun bis Ass in jeder Farbe.
el Τράπουλα 24 φύλλων: από το εννιά ως τον άσο σε κάθε χρώμα.
he חפיסה של 24 קלפים: מתשע עד אס בכל סדרה.
hu 24 lapos pakli: minden színben kilencestől ászig.
is Stokkur með 24 spilum: níu upp í ás í hverri sort.
id Dek 24 kartu: sembilan sampai as di setiap jenis.
it Un mazzo da 24 carte: dal nove all'asso in ogni seme.
ja 24枚のデッキ：各スートの9からエースまで。
ko 24장 덱: 무늬마다 9부터 에이스까지.
lv 24 kāršu kava: katrā mastā no devītnieka līdz dūzim.
lt 24 kortų kaladė: kiekvienos rūšies nuo devynakės iki tūzo.
no En kortstokk med 24 kort: ni til ess i hver farge.
pl Talia 24 kart: od dziewiątki do asa w każdym kolorze.
pt Um baralho de 24 cartas: do nove ao ás em cada naipe.
ro Un pachet de 24 de cărți: de la nouă la as în fiecare culoare.
ru Колода из 24 карт: от девятки до туза каждой масти.
sh Špil od 24 karte: od devetke do keca u svakoj boji.
sk Balíček 24 kariet: od deviatky po eso v každej farbe.
sl Kupček s 24 kartami: od devetke do asa v vsaki barvi.
es Una baraja de 24 cartas: del nueve al as en cada palo.
sv En kortlek med 24 kort: nio till ess i varje färg.
th ไพ่ 24 ใบ: ตั้งแต่ 9 ถึงเอซในแต่ละดอก
tr 24 kartlık deste: her türde dokuzdan asa kadar.
uk Колода з 24 карт: від дев'ятки до туза кожної масті.
vi Bộ bài 24 lá: từ 9 đến át ở mỗi chất.
zh 一副 24 张的牌：每种花色从 9 到 A。
hi 24 पत्तों की गड्डी: हर रंग में नहले से इक्के तक।
hk 一副 24 張的牌：每種花色由 9 至 A。
tw 一副 24 張的牌：每種花色從 9 到 A。
hr Špil od 24 karte: od devetke do asa u svakoj boji.
ms Dek 24 kad: sembilan hingga sat bagi setiap sut.
lb E Spill mat 24 Kaarten: Néng bis Ass an all Faarf.
""")

T("A deck of 36 cards: six to ace in each suit.", """
af 'n Pak van 36 kaarte: ses tot aas in elke kleur.
ar رزمة من 36 ورقة: من الستة إلى الآس في كل نوع.
eu 36 kartako sorta: seitik batekora palo bakoitzean.
be Калода з 36 карт: ад шасцёркі да туза кожнай масці.
bg Тесте от 36 карти: от шестица до асо във всяка боя.
ca Una baralla de 36 cartes: del sis a l'as de cada pal.
cs Balíček 36 karet: od šestky po eso v každé barvě.
da Et kortspil med 36 kort: seks til es i hver kulør.
nl Een kaartspel van 36 kaarten: zes tot en met aas in elke kleur.
et 36 kaardiga pakk: igas mastis kuuest ässani.
fo Eitt kortspæl við 36 kortum: seks til ess í hvørjum liti.
fi 36 kortin pakka: kuutosesta ässään joka maassa.
fr Un jeu de 36 cartes : du six à l'as dans chaque couleur.
de Ein Spiel mit 36 Karten: Sechs bis Ass in jeder Farbe.
el Τράπουλα 36 φύλλων: από το έξι ως τον άσο σε κάθε χρώμα.
he חפיסה של 36 קלפים: משש עד אס בכל סדרה.
hu 36 lapos pakli: minden színben hatostól ászig.
is Stokkur með 36 spilum: sex upp í ás í hverri sort.
id Dek 36 kartu: enam sampai as di setiap jenis.
it Un mazzo da 36 carte: dal sei all'asso in ogni seme.
ja 36枚のデッキ：各スートの6からエースまで。
ko 36장 덱: 무늬마다 6부터 에이스까지.
lv 36 kāršu kava: katrā mastā no sešinieka līdz dūzim.
lt 36 kortų kaladė: kiekvienos rūšies nuo šešakės iki tūzo.
no En kortstokk med 36 kort: seks til ess i hver farge.
pl Talia 36 kart: od szóstki do asa w każdym kolorze.
pt Um baralho de 36 cartas: do seis ao ás em cada naipe.
ro Un pachet de 36 de cărți: de la șase la as în fiecare culoare.
ru Колода из 36 карт: от шестёрки до туза каждой масти.
sh Špil od 36 karata: od šestice do keca u svakoj boji.
sk Balíček 36 kariet: od šestky po eso v každej farbe.
sl Kupček s 36 kartami: od šestice do asa v vsaki barvi.
es Una baraja de 36 cartas: del seis al as en cada palo.
sv En kortlek med 36 kort: sex till ess i varje färg.
th ไพ่ 36 ใบ: ตั้งแต่ 6 ถึงเอซในแต่ละดอก
tr 36 kartlık deste: her türde altıdan asa kadar.
uk Колода з 36 карт: від шістки до туза кожної масті.
vi Bộ bài 36 lá: từ 6 đến át ở mỗi chất.
zh 一副 36 张的牌：每种花色从 6 到 A。
hi 36 पत्तों की गड्डी: हर रंग में छक्के से इक्के तक।
hk 一副 36 張的牌：每種花色由 6 至 A。
tw 一副 36 張的牌：每種花色從 6 到 A。
hr Špil od 36 karata: od šestice do asa u svakoj boji.
ms Dek 36 kad: enam hingga sat bagi setiap sut.
lb E Spill mat 36 Kaarten: Sechs bis Ass an all Faarf.
""")

T("A deck of 52 cards: two to ace in each suit.", """
af 'n Pak van 52 kaarte: twee tot aas in elke kleur.
ar رزمة من 52 ورقة: من الاثنين إلى الآس في كل نوع.
eu 52 kartako sorta: bitik batekora palo bakoitzean.
be Калода з 52 карт: ад двойкі да туза кожнай масці.
bg Тесте от 52 карти: от двойка до асо във всяка боя.
ca Una baralla de 52 cartes: del dos a l'as de cada pal.
cs Balíček 52 karet: od dvojky po eso v každé barvě.
da Et kortspil med 52 kort: to til es i hver kulør.
nl Een kaartspel van 52 kaarten: twee tot en met aas in elke kleur.
et 52 kaardiga pakk: igas mastis kahest ässani.
fo Eitt kortspæl við 52 kortum: tvey til ess í hvørjum liti.
fi 52 kortin pakka: kakkosesta ässään joka maassa.
fr Un jeu de 52 cartes : du deux à l'as dans chaque couleur.
de Ein Spiel mit 52 Karten: Zwei bis Ass in jeder Farbe.
el Τράπουλα 52 φύλλων: από το δύο ως τον άσο σε κάθε χρώμα.
he חפיסה של 52 קלפים: משתיים עד אס בכל סדרה.
hu 52 lapos pakli: minden színben kettestől ászig.
is Stokkur með 52 spilum: tvistur upp í ás í hverri sort.
id Dek 52 kartu: dua sampai as di setiap jenis.
it Un mazzo da 52 carte: dal due all'asso in ogni seme.
ja 52枚のデッキ：各スートの2からエースまで。
ko 52장 덱: 무늬마다 2부터 에이스까지.
lv 52 kāršu kava: katrā mastā no divnieka līdz dūzim.
lt 52 kortų kaladė: kiekvienos rūšies nuo dvejeto iki tūzo.
no En kortstokk med 52 kort: to til ess i hver farge.
pl Talia 52 kart: od dwójki do asa w każdym kolorze.
pt Um baralho de 52 cartas: do dois ao ás em cada naipe.
ro Un pachet de 52 de cărți: de la doi la as în fiecare culoare.
ru Колода из 52 карт: от двойки до туза каждой масти.
sh Špil od 52 karte: od dvojke do keca u svakoj boji.
sk Balíček 52 kariet: od dvojky po eso v každej farbe.
sl Kupček z 52 kartami: od dvojke do asa v vsaki barvi.
es Una baraja de 52 cartas: del dos al as en cada palo.
sv En kortlek med 52 kort: två till ess i varje färg.
th ไพ่ 52 ใบ: ตั้งแต่ 2 ถึงเอซในแต่ละดอก
tr 52 kartlık deste: her türde ikiden asa kadar.
uk Колода з 52 карт: від двійки до туза кожної масті.
vi Bộ bài 52 lá: từ 2 đến át ở mỗi chất.
zh 一副 52 张的牌：每种花色从 2 到 A。
hi 52 पत्तों की गड्डी: हर रंग में दुक्की से इक्के तक।
hk 一副 52 張的牌：每種花色由 2 至 A。
tw 一副 52 張的牌：每種花色從 2 到 A。
hr Špil od 52 karte: od dvojke do asa u svakoj boji.
ms Dek 52 kad: dua hingga sat bagi setiap sut.
lb E Spill mat 52 Kaarten: Zwee bis Ass an all Faarf.
""")

T("Two decks of 24 cards: nine to ace, every card twice.", """
af Twee pakke van 24 kaarte: nege tot aas, elke kaart twee keer.
ar رزمتان من 24 ورقة: من التسعة إلى الآس، كل ورقة مرتين.
eu 24 kartako bi sorta: bederatzitik batekora, karta bakoitza bi aldiz.
be Дзве калоды па 24 карты: ад дзявяткі да туза, кожная карта двойчы.
bg Две тестета от 24 карти: от деветка до асо, всяка карта по два пъти.
ca Dues baralles de 24 cartes: del nou a l'as, cada carta dues vegades.
cs Dva balíčky po 24 kartách: od devítky po eso, každá karta dvakrát.
da To kortspil med 24 kort: ni til es, hvert kort to gange.
nl Twee kaartspellen van 24 kaarten: negen tot en met aas, elke kaart twee keer.
et Kaks 24 kaardiga pakki: üheksast ässani, iga kaart kaks korda.
fo Tvey kortspøl við 24 kortum: níggju til ess, hvørt kort tvær ferðir.
fi Kaksi 24 kortin pakkaa: yhdeksiköstä ässään, jokainen kortti kahdesti.
fr Deux jeux de 24 cartes : du neuf à l'as, chaque carte en double.
de Zwei Spiele mit 24 Karten: Neun bis Ass, jede Karte doppelt.
el Δύο τράπουλες των 24 φύλλων: από το εννιά ως τον άσο, κάθε φύλλο δύο φορές.
he שתי חפיסות של 24 קלפים: מתשע עד אס, כל קלף פעמיים.
hu Két 24 lapos pakli: kilencestől ászig, minden lap kétszer.
is Tveir stokkar með 24 spilum: níu upp í ás, hvert spil tvisvar.
id Dua dek 24 kartu: sembilan sampai as, setiap kartu dua kali.
it Due mazzi da 24 carte: dal nove all'asso, ogni carta due volte.
ja 24枚のデッキ2組：9からエースまで、各カード2枚ずつ。
ko 24장 덱 두 벌: 9부터 에이스까지, 모든 카드가 두 장씩.
lv Divas 24 kāršu kavas: no devītnieka līdz dūzim, katra kārts divreiz.
lt Dvi 24 kortų kaladės: nuo devynakės iki tūzo, kiekviena korta du kartus.
no To kortstokker med 24 kort: ni til ess, hvert kort to ganger.
pl Dwie talie po 24 karty: od dziewiątki do asa, każda karta dwa razy.
pt Dois baralhos de 24 cartas: do nove ao ás, cada carta duas vezes.
ro Două pachete de 24 de cărți: de la nouă la as, fiecare carte de două ori.
ru Две колоды по 24 карты: от девятки до туза, каждая карта дважды.
sh Dva špila od 24 karte: od devetke do keca, svaka karta dvaput.
sk Dva balíčky po 24 kariet: od deviatky po eso, každá karta dvakrát.
sl Dva kupčka s 24 kartami: od devetke do asa, vsaka karta dvakrat.
es Dos barajas de 24 cartas: del nueve al as, cada carta dos veces.
sv Två kortlekar med 24 kort: nio till ess, varje kort två gånger.
th ไพ่ 24 ใบสองสำรับ: ตั้งแต่ 9 ถึงเอซ ไพ่ทุกใบมีอย่างละสองใบ
tr 24 kartlık iki deste: dokuzdan asa kadar, her kart iki kez.
uk Дві колоди по 24 карти: від дев'ятки до туза, кожна карта двічі.
vi Hai bộ bài 24 lá: từ 9 đến át, mỗi lá xuất hiện hai lần.
zh 两副 24 张的牌：从 9 到 A，每张牌各两张。
hi 24 पत्तों की दो गड्डियाँ: नहले से इक्के तक, हर पत्ता दो बार।
hk 兩副 24 張的牌：由 9 至 A，每張牌各兩張。
tw 兩副 24 張的牌：從 9 到 A，每張牌各兩張。
hr Dva špila od 24 karte: od devetke do asa, svaka karta dvaput.
ms Dua dek 24 kad: sembilan hingga sat, setiap kad dua kali.
lb Zwee Spiller mat 24 Kaarten: Néng bis Ass, all Kaart zweemol.
""")

T("Two decks of 36 cards: six to ace, every card twice.", """
af Twee pakke van 36 kaarte: ses tot aas, elke kaart twee keer.
ar رزمتان من 36 ورقة: من الستة إلى الآس، كل ورقة مرتين.
eu 36 kartako bi sorta: seitik batekora, karta bakoitza bi aldiz.
be Дзве калоды па 36 карт: ад шасцёркі да туза, кожная карта двойчы.
bg Две тестета от 36 карти: от шестица до асо, всяка карта по два пъти.
ca Dues baralles de 36 cartes: del sis a l'as, cada carta dues vegades.
cs Dva balíčky po 36 kartách: od šestky po eso, každá karta dvakrát.
da To kortspil med 36 kort: seks til es, hvert kort to gange.
nl Twee kaartspellen van 36 kaarten: zes tot en met aas, elke kaart twee keer.
et Kaks 36 kaardiga pakki: kuuest ässani, iga kaart kaks korda.
fo Tvey kortspøl við 36 kortum: seks til ess, hvørt kort tvær ferðir.
fi Kaksi 36 kortin pakkaa: kuutosesta ässään, jokainen kortti kahdesti.
fr Deux jeux de 36 cartes : du six à l'as, chaque carte en double.
de Zwei Spiele mit 36 Karten: Sechs bis Ass, jede Karte doppelt.
el Δύο τράπουλες των 36 φύλλων: από το έξι ως τον άσο, κάθε φύλλο δύο φορές.
he שתי חפיסות של 36 קלפים: משש עד אס, כל קלף פעמיים.
hu Két 36 lapos pakli: hatostól ászig, minden lap kétszer.
is Tveir stokkar með 36 spilum: sex upp í ás, hvert spil tvisvar.
id Dua dek 36 kartu: enam sampai as, setiap kartu dua kali.
it Due mazzi da 36 carte: dal sei all'asso, ogni carta due volte.
ja 36枚のデッキ2組：6からエースまで、各カード2枚ずつ。
ko 36장 덱 두 벌: 6부터 에이스까지, 모든 카드가 두 장씩.
lv Divas 36 kāršu kavas: no sešinieka līdz dūzim, katra kārts divreiz.
lt Dvi 36 kortų kaladės: nuo šešakės iki tūzo, kiekviena korta du kartus.
no To kortstokker med 36 kort: seks til ess, hvert kort to ganger.
pl Dwie talie po 36 kart: od szóstki do asa, każda karta dwa razy.
pt Dois baralhos de 36 cartas: do seis ao ás, cada carta duas vezes.
ro Două pachete de 36 de cărți: de la șase la as, fiecare carte de două ori.
ru Две колоды по 36 карт: от шестёрки до туза, каждая карта дважды.
sh Dva špila od 36 karata: od šestice do keca, svaka karta dvaput.
sk Dva balíčky po 36 kariet: od šestky po eso, každá karta dvakrát.
sl Dva kupčka s 36 kartami: od šestice do asa, vsaka karta dvakrat.
es Dos barajas de 36 cartas: del seis al as, cada carta dos veces.
sv Två kortlekar med 36 kort: sex till ess, varje kort två gånger.
th ไพ่ 36 ใบสองสำรับ: ตั้งแต่ 6 ถึงเอซ ไพ่ทุกใบมีอย่างละสองใบ
tr 36 kartlık iki deste: altıdan asa kadar, her kart iki kez.
uk Дві колоди по 36 карт: від шістки до туза, кожна карта двічі.
vi Hai bộ bài 36 lá: từ 6 đến át, mỗi lá xuất hiện hai lần.
zh 两副 36 张的牌：从 6 到 A，每张牌各两张。
hi 36 पत्तों की दो गड्डियाँ: छक्के से इक्के तक, हर पत्ता दो बार।
hk 兩副 36 張的牌：由 6 至 A，每張牌各兩張。
tw 兩副 36 張的牌：從 6 到 A，每張牌各兩張。
hr Dva špila od 36 karata: od šestice do asa, svaka karta dvaput.
ms Dua dek 36 kad: enam hingga sat, setiap kad dua kali.
lb Zwee Spiller mat 36 Kaarten: Sechs bis Ass, all Kaart zweemol.
""")

T("Two decks of 52 cards: two to ace, every card twice.", """
af Twee pakke van 52 kaarte: twee tot aas, elke kaart twee keer.
ar رزمتان من 52 ورقة: من الاثنين إلى الآس، كل ورقة مرتين.
eu 52 kartako bi sorta: bitik batekora, karta bakoitza bi aldiz.
be Дзве калоды па 52 карты: ад двойкі да туза, кожная карта двойчы.
bg Две тестета от 52 карти: от двойка до асо, всяка карта по два пъти.
ca Dues baralles de 52 cartes: del dos a l'as, cada carta dues vegades.
cs Dva balíčky po 52 kartách: od dvojky po eso, každá karta dvakrát.
da To kortspil med 52 kort: to til es, hvert kort to gange.
nl Twee kaartspellen van 52 kaarten: twee tot en met aas, elke kaart twee keer.
et Kaks 52 kaardiga pakki: kahest ässani, iga kaart kaks korda.
fo Tvey kortspøl við 52 kortum: tvey til ess, hvørt kort tvær ferðir.
fi Kaksi 52 kortin pakkaa: kakkosesta ässään, jokainen kortti kahdesti.
fr Deux jeux de 52 cartes : du deux à l'as, chaque carte en double.
de Zwei Spiele mit 52 Karten: Zwei bis Ass, jede Karte doppelt.
el Δύο τράπουλες των 52 φύλλων: από το δύο ως τον άσο, κάθε φύλλο δύο φορές.
he שתי חפיסות של 52 קלפים: משתיים עד אס, כל קלף פעמיים.
hu Két 52 lapos pakli: kettestől ászig, minden lap kétszer.
is Tveir stokkar með 52 spilum: tvistur upp í ás, hvert spil tvisvar.
id Dua dek 52 kartu: dua sampai as, setiap kartu dua kali.
it Due mazzi da 52 carte: dal due all'asso, ogni carta due volte.
ja 52枚のデッキ2組：2からエースまで、各カード2枚ずつ。
ko 52장 덱 두 벌: 2부터 에이스까지, 모든 카드가 두 장씩.
lv Divas 52 kāršu kavas: no divnieka līdz dūzim, katra kārts divreiz.
lt Dvi 52 kortų kaladės: nuo dvejeto iki tūzo, kiekviena korta du kartus.
no To kortstokker med 52 kort: to til ess, hvert kort to ganger.
pl Dwie talie po 52 karty: od dwójki do asa, każda karta dwa razy.
pt Dois baralhos de 52 cartas: do dois ao ás, cada carta duas vezes.
ro Două pachete de 52 de cărți: de la doi la as, fiecare carte de două ori.
ru Две колоды по 52 карты: от двойки до туза, каждая карта дважды.
sh Dva špila od 52 karte: od dvojke do keca, svaka karta dvaput.
sk Dva balíčky po 52 kariet: od dvojky po eso, každá karta dvakrát.
sl Dva kupčka z 52 kartami: od dvojke do asa, vsaka karta dvakrat.
es Dos barajas de 52 cartas: del dos al as, cada carta dos veces.
sv Två kortlekar med 52 kort: två till ess, varje kort två gånger.
th ไพ่ 52 ใบสองสำรับ: ตั้งแต่ 2 ถึงเอซ ไพ่ทุกใบมีอย่างละสองใบ
tr 52 kartlık iki deste: ikiden asa kadar, her kart iki kez.
uk Дві колоди по 52 карти: від двійки до туза, кожна карта двічі.
vi Hai bộ bài 52 lá: từ 2 đến át, mỗi lá xuất hiện hai lần.
zh 两副 52 张的牌：从 2 到 A，每张牌各两张。
hi 52 पत्तों की दो गड्डियाँ: दुक्की से इक्के तक, हर पत्ता दो बार।
hk 兩副 52 張的牌：由 2 至 A，每張牌各兩張。
tw 兩副 52 張的牌：從 2 到 A，每張牌各兩張。
hr Dva špila od 52 karte: od dvojke do asa, svaka karta dvaput.
ms Dua dek 52 kad: dua hingga sat, setiap kad dua kali.
lb Zwee Spiller mat 52 Kaarten: Zwee bis Ass, all Kaart zweemol.
""")

T("Everyone is dealt six cards.", """
af Elkeen kry ses kaarte.
ar يحصل كل لاعب على ست أوراق.
eu Bakoitzari sei karta banatzen zaizkio.
be Кожнаму раздаюць па шэсць карт.
bg Всеки получава шест карти.
ca Es reparteixen sis cartes a cadascú.
cs Každý dostane šest karet.
da Alle får seks kort.
nl Iedereen krijgt zes kaarten.
et Igaüks saab kuus kaarti.
fo Øll fáa seks kort.
fi Jokaiselle jaetaan kuusi korttia.
fr Chacun reçoit six cartes.
de Jeder bekommt sechs Karten.
el Ο καθένας παίρνει έξι φύλλα.
he כל אחד מקבל שישה קלפים.
hu Mindenki hat lapot kap.
is Allir fá sex spil.
id Setiap pemain mendapat enam kartu.
it Ognuno riceve sei carte.
ja 各プレイヤーに6枚ずつ配られます。
ko 모두 카드 6장을 받습니다.
lv Katrs saņem sešas kārtis.
lt Kiekvienam išdalijamos šešios kortos.
no Alle får seks kort.
pl Każdy dostaje sześć kart.
pt Cada um recebe seis cartas.
ro Fiecare primește șase cărți.
ru Каждому сдают по шесть карт.
sh Svako dobija šest karata.
sk Každý dostane šesť kariet.
sl Vsak dobi šest kart.
es Cada uno recibe seis cartas.
sv Alla får sex kort.
th ทุกคนได้รับไพ่หกใบ
tr Herkese altı kart dağıtılır.
uk Кожному роздають по шість карт.
vi Mỗi người được chia sáu lá.
zh 每人发六张牌。
hi हर किसी को छह पत्ते बाँटे जाते हैं।
hk 每人派六張牌。
tw 每人發六張牌。
hr Svatko dobiva šest karata.
ms Setiap pemain menerima enam kad.
lb Jidderee kritt sechs Kaarten.
""")

T("The bottom card of the draw pile is turned up: its suit is trumps.", """
af Die onderste kaart van die trekstapel word omgedraai: sy kleur is troef.
ar تُكشف الورقة السفلى من كومة السحب: نوعها هو النوع الرابح.
eu Hartzeko pilaren beheko karta agerian jartzen da: bere paloa da triunfoa.
be Ніжнюю карту калоды адкрываюць: яе масць — козыр.
bg Долната карта на тестето за теглене се обръща: нейната боя е коз.
ca Es gira la carta de sota del munt per robar: el seu pal és el triomf.
cs Spodní karta balíčku na dobírání se otočí: její barva je trumf.
da Det nederste kort i trækbunken vendes: dets kulør er trumf.
nl De onderste kaart van de trekstapel wordt opengedraaid: die kleur is troef.
et Võtmispaki alumine kaart pööratakse avatuks: selle mast on trump.
fo Niðasta kortið í trekkibunkanum verður vent: liturin á tí er trumfur.
fi Nostopakan alin kortti käännetään näkyviin: sen maa on valtti.
fr La carte du dessous de la pioche est retournée : sa couleur est l'atout.
de Die unterste Karte des Stapels wird aufgedeckt: Ihre Farbe ist Trumpf.
el Το κάτω φύλλο της τράπουλας ανοίγει: το χρώμα του είναι το ατού.
he הקלף התחתון בערימת המשיכה נחשף: הסדרה שלו היא השליטה.
hu A húzópakli alsó lapját felfordítják: a színe az adu.
is Neðsta spili dragbunkans er snúið upp: sort þess er tromp.
id Kartu paling bawah tumpukan ambil dibuka: jenisnya menjadi truf.
it L'ultima carta del mazzo da pescare viene scoperta: il suo seme è briscola.
ja 山札の一番下のカードを表向きにします。そのスートが切り札です。
ko 뽑을 더미의 맨 아래 카드를 뒤집습니다. 그 무늬가 트럼프입니다.
lv Ņemamās kavas apakšējo kārti atklāj: tās masts ir trumpis.
lt Apatinė traukiamos kaladės korta atverčiama: jos rūšis yra koziris.
no Det nederste kortet i trekkbunken snus: fargen er trumf.
pl Dolna karta stosu do dobierania zostaje odkryta: jej kolor jest atutem.
pt A carta de baixo do monte de compra é virada: o naipe dela é o trunfo.
ro Cartea de jos a pachetului de tras se întoarce: culoarea ei este atu.
ru Нижнюю карту колоды открывают: её масть — козырь.
sh Donja karta špila za vučenje se okreće: njena boja je adut.
sk Spodná karta balíčka na doberanie sa otočí: jej farba je tromf.
sl Spodnja karta kupčka za vlečenje se odkrije: njena barva je adut.
es Se descubre la última carta del mazo de robo: su palo es el triunfo.
sv Det understa kortet i draghögen vänds upp: dess färg är trumf.
th เปิดไพ่ใบล่างสุดของกองจั่ว: ดอกของไพ่ใบนั้นเป็นทรัมป์
tr Çekme destesinin en alttaki kartı açılır: onun türü kozdur.
uk Нижню карту колоди відкривають: її масть — козир.
vi Lá dưới cùng của chồng bài rút được lật ngửa: chất của nó là chất chủ.
zh 翻开摸牌堆最底下的一张：它的花色就是王牌。
hi खींचने वाली गड्डी का सबसे निचला पत्ता खोला जाता है: उसका रंग तुरुप होता है।
hk 翻開摸牌堆最底的一張：它的花色就是王牌。
tw 翻開摸牌堆最底下的一張：它的花色就是王牌。
hr Donja karta špila za vučenje okreće se: njezina boja je adut.
ms Kad paling bawah longgokan cabutan dibuka: sutnya menjadi truf.
lb Déi ënnescht Kaart vum Stapel gëtt opgedeckt: hir Faarf ass Trumpf.
""")

T("Diamonds are always trumps.", """
af Ruite is altyd troef.
ar الديناري دائمًا رابحة.
eu Diamanteak beti dira triunfo.
be Бубны заўсёды козыры.
bg Каро винаги е коз.
ca Els diamants sempre són triomf.
cs Káry jsou vždy trumf.
da Ruder er altid trumf.
nl Ruiten is altijd troef.
et Ruutu on alati trump.
fo Rútur eru altíð trumfur.
fi Ruutu on aina valtti.
fr Le carreau est toujours atout.
de Karo ist immer Trumpf.
el Το καρό είναι πάντα ατού.
he יהלום תמיד שליט.
hu A káró mindig adu.
is Tígull er alltaf tromp.
id Wajik selalu truf.
it I quadri sono sempre briscola.
ja 常にダイヤが切り札です。
ko 다이아몬드가 항상 트럼프입니다.
lv Kārvis vienmēr ir trumpis.
lt Būgnai visada koziris.
no Ruter er alltid trumf.
pl Karo zawsze jest atutem.
pt Ouros são sempre trunfo.
ro Caroul este mereu atu.
ru Бубны всегда козыри.
sh Karo je uvek adut.
sk Káry sú vždy tromf.
sl Kara so vedno adut.
es Los diamantes siempre son triunfo.
sv Ruter är alltid trumf.
th ข้าวหลามตัดเป็นทรัมป์เสมอ
tr Karo her zaman kozdur.
uk Бубни завжди козирі.
vi Rô luôn là chất chủ.
zh 方块永远是王牌。
hi ईंट हमेशा तुरुप होती है।
hk 階磚永遠是王牌。
tw 方塊永遠是王牌。
hr Karo je uvijek adut.
ms Daiman sentiasa truf.
lb Karo ass ëmmer Trumpf.
""")

T("A spade is never turned up as the trump card.", """
af 'n Skoppens word nooit as troefkaart omgedraai nie.
ar لا تُكشف ورقة بستوني أبدًا كورقة رابحة.
eu Pika bat ez da inoiz triunfo-karta gisa agertzen.
be Віны ніколі не адкрываюцца як козыр.
bg Пика никога не се обръща като коз.
ca Una pica no es gira mai com a carta de triomf.
cs Pika se nikdy neotočí jako trumfová karta.
da En spar vendes aldrig som trumfkort.
nl Een schoppen wordt nooit als troefkaart opengedraaid.
et Potti ei avata kunagi trumbikaardiks.
fo Ein spaði verður ongantíð vendur sum trumfkort.
fi Pataa ei koskaan käännetä valttikortiksi.
fr Un pique n'est jamais retourné comme carte d'atout.
de Ein Pik wird nie als Trumpfkarte aufgedeckt.
el Ένα μπαστούνι δεν ανοίγει ποτέ ως φύλλο ατού.
he עלה לעולם לא נחשף כקלף שליט.
hu Pikk sosem fordul fel adulapként.
is Spaða er aldrei snúið upp sem trompspili.
id Sekop tidak pernah dibuka sebagai kartu truf.
it Una picca non viene mai scoperta come briscola.
ja スペードが切り札としてめくられることはありません。
ko 스페이드는 트럼프 카드로 공개되지 않습니다.
lv Pīķis nekad netiek atklāts kā trumpja kārts.
lt Vynas niekada neatverčiamas kaip kozirio korta.
no En spar snus aldri som trumfkort.
pl Pik nigdy nie zostaje odkryty jako karta atutowa.
pt Uma carta de espadas nunca é virada como trunfo.
ro O pică nu se întoarce niciodată ca atu.
ru Пика никогда не открывается как козырь.
sh Pik se nikad ne okreće kao adut.
sk Pika sa nikdy neotočí ako tromfová karta.
sl Pik nikoli ni odkrit kot adutna karta.
es Una pica nunca se descubre como carta de triunfo.
sv En spader vänds aldrig upp som trumfkort.
th จะไม่เปิดไพ่โพดำเป็นไพ่ทรัมป์
tr Maça asla koz kartı olarak açılmaz.
uk Вина ніколи не відкривається як козир.
vi Lá bích không bao giờ được lật làm lá chủ.
zh 不会翻出黑桃作为王牌。
hi हुकुम कभी तुरुप के पत्ते के रूप में नहीं खुलता।
hk 葵扇永不會翻出作王牌。
tw 不會翻出黑桃作為王牌。
hr Pik se nikad ne okreće kao adut.
ms Sped tidak pernah dibuka sebagai kad truf.
lb E Pik gëtt ni als Trumpfkaart opgedeckt.
""")

T("If a spade is turned up, the game has no trumps.", """
af As 'n skoppens omgedraai word, het die spel geen troef nie.
ar إذا كُشفت ورقة بستوني، فلا أوراق رابحة في اللعبة.
eu Pika bat agertzen bada, partidak ez du triunforik.
be Калі адкрыліся віны, гульня ідзе без козыраў.
bg Ако се обърне пика, играта е без коз.
ca Si surt una pica, la partida no té triomf.
cs Když se otočí pika, hraje se bez trumfů.
da Hvis en spar vendes, er der ingen trumf i spillet.
nl Als er een schoppen wordt opengedraaid, is er geen troef.
et Kui avatakse poti, on mäng trumbita.
fo Verður ein spaði vendur, er eingin trumfur í spælinum.
fi Jos pata käännetään, pelissä ei ole valttia.
fr Si un pique est retourné, la partie se joue sans atout.
de Wird ein Pik aufgedeckt, gibt es keinen Trumpf.
el Αν ανοίξει μπαστούνι, το παιχνίδι δεν έχει ατού.
he אם נחשף עלה, אין שליט במשחק.
hu Ha pikk fordul fel, a játékban nincs adu.
is Ef spaði snýr upp er ekkert tromp í spilinu.
id Jika sekop yang terbuka, permainan tanpa truf.
it Se viene scoperta una picca, la partita è senza briscola.
ja スペードがめくられたら、切り札なしのゲームになります。
ko 스페이드가 공개되면 트럼프 없이 게임합니다.
lv Ja atklāj pīķi, spēle ir bez trumpja.
lt Jei atverčiamas vynas, žaidžiama be kozirio.
no Hvis en spar snus, har spillet ingen trumf.
pl Jeśli zostanie odkryty pik, gra toczy się bez atutu.
pt Se uma carta de espadas for virada, o jogo fica sem trunfo.
ro Dacă se întoarce o pică, jocul nu are atu.
ru Если открылась пика, игра идёт без козыря.
sh Ako se okrene pik, igra je bez aduta.
sk Keď sa otočí pika, hrá sa bez tromfov.
sl Če je odkrit pik, igra nima aduta.
es Si se descubre una pica, la partida no tiene triunfo.
sv Om en spader vänds upp har spelet ingen trumf.
th ถ้าเปิดได้โพดำ เกมนี้จะไม่มีทรัมป์
tr Maça açılırsa oyun kozsuz oynanır.
uk Якщо відкрилася вина, гра йде без козиря.
vi Nếu lật ra lá bích, ván chơi không có chất chủ.
zh 如果翻出黑桃，本局没有王牌。
hi अगर हुकुम खुलता है, तो खेल में कोई तुरुप नहीं होता।
hk 如果翻出葵扇，今局沒有王牌。
tw 如果翻出黑桃，本局沒有王牌。
hr Ako se okrene pik, igra je bez aduta.
ms Jika sped dibuka, permainan tiada truf.
lb Gëtt e Pik opgedeckt, gëtt et keen Trumpf.
""")

T("An ace is never turned up as the trump card.", """
af 'n Aas word nooit as troefkaart omgedraai nie.
ar لا يُكشف الآس أبدًا كورقة رابحة.
eu Batekoa ez da inoiz triunfo-karta gisa agertzen.
be Туз ніколі не адкрываецца як козыр.
bg Асо никога не се обръща като коз.
ca Un as no es gira mai com a carta de triomf.
cs Eso se nikdy neotočí jako trumfová karta.
da Et es vendes aldrig som trumfkort.
nl Een aas wordt nooit als troefkaart opengedraaid.
et Ässa ei avata kunagi trumbikaardiks.
fo Ein ess verður ongantíð vent sum trumfkort.
fi Ässää ei koskaan käännetä valttikortiksi.
fr Un as n'est jamais retourné comme carte d'atout.
de Ein Ass wird nie als Trumpfkarte aufgedeckt.
el Ένας άσος δεν ανοίγει ποτέ ως φύλλο ατού.
he אס לעולם לא נחשף כקלף שליט.
hu Ász sosem fordul fel adulapként.
is Ási er aldrei snúið upp sem trompspili.
id As tidak pernah dibuka sebagai kartu truf.
it Un asso non viene mai scoperto come briscola.
ja エースが切り札としてめくられることはありません。
ko 에이스는 트럼프 카드로 공개되지 않습니다.
lv Dūzis nekad netiek atklāts kā trumpja kārts.
lt Tūzas niekada neatverčiamas kaip kozirio korta.
no Et ess snus aldri som trumfkort.
pl As nigdy nie zostaje odkryty jako karta atutowa.
pt Um ás nunca é virado como trunfo.
ro Un as nu se întoarce niciodată ca atu.
ru Туз никогда не открывается как козырь.
sh Kec se nikad ne okreće kao adut.
sk Eso sa nikdy neotočí ako tromfová karta.
sl As nikoli ni odkrit kot adutna karta.
es Un as nunca se descubre como carta de triunfo.
sv Ett ess vänds aldrig upp som trumfkort.
th จะไม่เปิดไพ่เอซเป็นไพ่ทรัมป์
tr As asla koz kartı olarak açılmaz.
uk Туз ніколи не відкривається як козир.
vi Lá át không bao giờ được lật làm lá chủ.
zh 不会翻出 A 作为王牌。
hi इक्का कभी तुरुप के पत्ते के रूप में नहीं खुलता।
hk A 永不會翻出作王牌。
tw 不會翻出 A 作為王牌。
hr As se nikad ne okreće kao adut.
ms Sat tidak pernah dibuka sebagai kad truf.
lb En Ass gëtt ni als Trumpfkaart opgedeckt.
""")

T("Cards rank from low to high: 2 to 10, jack, queen, king, ace.", """
af Kaarte rangskik van laag na hoog: 2 tot 10, boer, vrou, heer, aas.
ar ترتيب الأوراق من الأدنى إلى الأعلى: من 2 إلى 10، الولد، البنت، الشايب، الآس.
eu Karten maila, baxutik altura: 2tik 10era, sota, dama, errege, batekoa.
be Старшынство карт ад малодшай да старэйшай: ад 2 да 10, валет, дама, кароль, туз.
bg Силата на картите от най-ниската до най-високата: от 2 до 10, вале, дама, поп, асо.
ca Ordre de les cartes, de la més baixa a la més alta: del 2 al 10, sota, dama, rei, as.
cs Pořadí karet od nejnižší po nejvyšší: 2 až 10, kluk, dáma, král, eso.
da Kortenes rækkefølge fra lav til høj: 2 til 10, knægt, dame, konge, es.
nl Volgorde van laag naar hoog: 2 tot en met 10, boer, vrouw, heer, aas.
et Kaartide järjekord madalaimast kõrgeimani: 2 kuni 10, poiss, emand, kuningas, äss.
fo Kortini frá lægsta til hægsta: 2 til 10, knektur, frúgv, kongur, ess.
fi Korttien arvojärjestys pienimmästä suurimpaan: 2–10, jätkä, rouva, kuningas, ässä.
fr Ordre des cartes, de la plus faible à la plus forte : 2 à 10, valet, dame, roi, as.
de Rangfolge von niedrig nach hoch: 2 bis 10, Bube, Dame, König, Ass.
el Σειρά των φύλλων από το μικρότερο στο μεγαλύτερο: 2 ως 10, βαλές, ντάμα, ρήγας, άσος.
he סדר הקלפים מהנמוך לגבוה: 2 עד 10, נסיך, מלכה, מלך, אס.
hu A lapok sorrendje a legkisebbtől a legnagyobbig: 2-től 10-ig, bubi, dáma, király, ász.
is Röð spilanna frá lægsta til hæsta: 2 til 10, gosi, drottning, kóngur, ás.
id Urutan kartu dari rendah ke tinggi: 2 sampai 10, jack, queen, king, as.
it Ordine delle carte dalla più bassa alla più alta: dal 2 al 10, fante, donna, re, asso.
ja カードの強さは弱い順に2から10、ジャック、クイーン、キング、エース。
ko 카드 순위(낮은 순): 2~10, 잭, 퀸, 킹, 에이스.
lv Kāršu secība no zemākās līdz augstākajai: no 2 līdz 10, kalps, dāma, kungs, dūzis.
lt Kortų eilė nuo žemiausios iki aukščiausios: nuo 2 iki 10, valetas, dama, karalius, tūzas.
no Kortenes rekkefølge fra lav til høy: 2 til 10, knekt, dame, konge, ess.
pl Starszeństwo kart od najniższej do najwyższej: od 2 do 10, walet, dama, król, as.
pt Ordem das cartas, da mais baixa à mais alta: 2 a 10, valete, dama, rei, ás.
ro Ordinea cărților de la mic la mare: de la 2 la 10, valet, damă, popă, as.
ru Старшинство карт от младшей к старшей: от 2 до 10, валет, дама, король, туз.
sh Redosled karata od najniže do najviše: od 2 do 10, žandar, dama, kralj, kec.
sk Poradie kariet od najnižšej po najvyššiu: 2 až 10, dolník, dáma, kráľ, eso.
sl Vrstni red kart od najnižje do najvišje: od 2 do 10, fant, dama, kralj, as.
es Orden de las cartas de menor a mayor: del 2 al 10, jota, reina, rey, as.
sv Kortens rangordning från lägst till högst: 2 till 10, knekt, dam, kung, ess.
th ลำดับไพ่จากต่ำไปสูง: 2 ถึง 10, แจ็ค, ควีน, คิง, เอซ
tr Kartların küçükten büyüğe sırası: 2'den 10'a, vale, kız, papaz, as.
uk Старшинство карт від молодшої до старшої: від 2 до 10, валет, дама, король, туз.
vi Thứ tự bài từ thấp đến cao: 2 đến 10, bồi, đầm, già, át.
zh 牌的大小从小到大：2 到 10、J、Q、K、A。
hi पत्तों का क्रम छोटे से बड़े: 2 से 10, गुलाम, बेगम, बादशाह, इक्का।
hk 牌的大小由小至大：2 至 10、J、Q、K、A。
tw 牌的大小從小到大：2 到 10、J、Q、K、A。
hr Redoslijed karata od najniže do najviše: od 2 do 10, dečko, dama, kralj, as.
ms Susunan kad dari rendah ke tinggi: 2 hingga 10, pekak, kuin, raja, sat.
lb Reiefolleg vun niddreg bis héich: 2 bis 10, Bouf, Damm, Kinnek, Ass.
""")

T("Attacking", """
af Aanval
ar الهجوم
eu Erasoa
be Атака
bg Атака
ca L'atac
cs Útok
da Angreb
nl Aanvallen
et Ründamine
fo Álop
fi Hyökkäys
fr L'attaque
de Angreifen
el Επίθεση
he התקפה
hu Támadás
is Sókn
id Menyerang
it L'attacco
ja 攻撃
ko 공격
lv Uzbrukums
lt Puolimas
no Angrep
pl Atak
pt Ataque
ro Atacul
ru Атака
sh Napad
sk Útok
sl Napad
es El ataque
sv Anfall
th การโจมตี
tr Saldırı
uk Атака
vi Tấn công
zh 进攻
hi हमला
hk 進攻
tw 進攻
hr Napad
ms Menyerang
lb Ugräifen
""")

T("The attacker leads any card against the next player.", """
af Die aanvaller speel enige kaart teen die volgende speler.
ar يبدأ المهاجم بأي ورقة ضد اللاعب التالي.
eu Erasotzaileak edozein karta botatzen du hurrengo jokalariaren aurka.
be Той, хто ходзіць, кладзе любую карту пад наступнага гульца.
bg Атакуващият играе коя да е карта срещу следващия играч.
ca L'atacant juga qualsevol carta contra el jugador següent.
cs Útočník vynese libovolnou kartu proti dalšímu hráči.
da Angriberen spiller et vilkårligt kort ud mod den næste spiller.
nl De aanvaller speelt een willekeurige kaart uit tegen de volgende speler.
et Ründaja käib järgmise mängija vastu välja ükskõik millise kaardi.
fo Álopsmaðurin leggur eitt hvørt kort út ímóti næsta spælara.
fi Hyökkääjä pelaa minkä tahansa kortin seuraavaa pelaajaa vastaan.
fr L'attaquant joue n'importe quelle carte contre le joueur suivant.
de Der Angreifer spielt eine beliebige Karte gegen den nächsten Spieler aus.
el Ο επιτιθέμενος ρίχνει όποιο φύλλο θέλει στον επόμενο παίκτη.
he התוקף מניח קלף כלשהו מול השחקן הבא.
hu A támadó bármelyik lapot kijátszhatja a következő játékos ellen.
is Sóknarmaðurinn spilar út hvaða spili sem er gegn næsta leikmanni.
id Penyerang memainkan kartu apa saja ke pemain berikutnya.
it L'attaccante gioca una carta qualsiasi contro il giocatore successivo.
ja 攻撃する人は次のプレイヤーに好きなカードを出します。
ko 공격자는 다음 플레이어에게 아무 카드나 냅니다.
lv Uzbrucējs izspēlē jebkuru kārti pret nākamo spēlētāju.
lt Puolėjas paleidžia bet kurią kortą prieš kitą žaidėją.
no Angriperen spiller ut et hvilket som helst kort mot neste spiller.
pl Atakujący wychodzi dowolną kartą na następnego gracza.
pt O atacante joga qualquer carta contra o próximo jogador.
ro Atacantul joacă orice carte împotriva jucătorului următor.
ru Ходящий кладёт любую карту под следующего игрока.
sh Napadač igra bilo koju kartu protiv sledećeg igrača.
sk Útočník vynesie ľubovoľnú kartu proti ďalšiemu hráčovi.
sl Napadalec odigra katero koli karto proti naslednjemu igralcu.
es El atacante juega cualquier carta contra el siguiente jugador.
sv Anfallaren spelar ut valfritt kort mot nästa spelare.
th ผู้โจมตีลงไพ่ใบใดก็ได้ใส่ผู้เล่นคนถัดไป
tr Saldıran, sıradaki oyuncuya istediği bir kartı oynar.
uk Той, хто ходить, кладе будь-яку карту під наступного гравця.
vi Người tấn công đánh một lá bất kỳ vào người chơi kế tiếp.
zh 进攻方向下家打出任意一张牌。
hi हमलावर अगले खिलाड़ी पर कोई भी पत्ता चलता है।
hk 進攻方向下家打出任何一張牌。
tw 進攻方向下家打出任意一張牌。
hr Napadač igra bilo koju kartu protiv sljedećeg igrača.
ms Penyerang memainkan mana-mana kad terhadap pemain seterusnya.
lb Den Ugräifer spillt eng Kaart vu senger Wiel géint den nächste Spiller.
""")

T("Then cards of a rank already on the table may be added.", """
af Daarna mag kaarte van 'n rang wat reeds op die tafel lê, bygevoeg word.
ar بعد ذلك يمكن إضافة أوراق من رتبة موجودة على الطاولة.
eu Ondoren, mahaian dagoen maila bateko kartak gehi daitezke.
be Потым можна падкідваць карты таго значэння, што ўжо ляжаць на стале.
bg След това може да се подхвърлят карти със стойност, която вече е на масата.
ca Després es poden afegir cartes d'un valor que ja és sobre la taula.
cs Potom lze přihazovat karty hodnoty, která už leží na stole.
da Derefter må der lægges kort til med en værdi, der allerede ligger på bordet.
nl Daarna mogen kaarten worden bijgelegd van een waarde die al op tafel ligt.
et Seejärel võib juurde käia kaarte, mille väärtus on juba laual.
fo Síðan kunnu kort við einum virði, sum longu liggur á borðinum, leggjast aftrat.
fi Sen jälkeen saa lisätä kortteja, joiden arvo on jo pöydässä.
fr Ensuite, on peut ajouter des cartes d'une valeur déjà sur la table.
de Danach dürfen Karten eines Werts nachgelegt werden, der schon auf dem Tisch liegt.
el Μετά μπορούν να προστεθούν φύλλα αξίας που υπάρχει ήδη στο τραπέζι.
he אחר כך אפשר להוסיף קלפים בערך שכבר מונח על השולחן.
hu Ezután olyan értékű lapok rakhatók rá, amilyenek már az asztalon vannak.
is Síðan má bæta við spilum af gildi sem þegar er á borðinu.
id Lalu kartu dengan nilai yang sudah ada di meja boleh ditambahkan.
it Poi si possono aggiungere carte di un valore già sul tavolo.
ja その後、場に出ている数字と同じカードを追加できます。
ko 그다음 테이블에 이미 있는 숫자의 카드를 더 낼 수 있습니다.
lv Pēc tam drīkst pielikt kārtis, kuru vērtība jau ir uz galda.
lt Tada galima pamesti kortų, kurių vertė jau yra ant stalo.
no Deretter kan det legges til kort med en verdi som allerede ligger på bordet.
pl Potem można dorzucać karty o wartości, która już leży na stole.
pt Depois, podem ser acrescentadas cartas de um valor que já está na mesa.
ro Apoi se pot adăuga cărți de o valoare aflată deja pe masă.
ru Затем можно подкидывать карты того же достоинства, что уже лежат на столе.
sh Zatim se mogu dodavati karte vrednosti koja je već na stolu.
sk Potom možno prihadzovať karty hodnoty, ktorá už leží na stole.
sl Nato je mogoče dodajati karte vrednosti, ki je že na mizi.
es Después se pueden añadir cartas de un valor que ya esté en la mesa.
sv Sedan får kort läggas till med en valör som redan ligger på bordet.
th จากนั้นเพิ่มไพ่ที่มีแต้มเดียวกับไพ่บนโต๊ะได้
tr Ardından masada zaten bulunan bir değerdeki kartlar eklenebilir.
uk Потім можна підкидати карти тієї ж вартості, що вже лежать на столі.
vi Sau đó có thể đánh thêm những lá cùng số với bài đã có trên bàn.
zh 然后可以添加与桌上点数相同的牌。
hi फिर मेज़ पर पहले से मौजूद अंक के पत्ते जोड़े जा सकते हैं।
hk 之後可以加入與枱上點數相同的牌。
tw 然後可以加入與桌上點數相同的牌。
hr Zatim se mogu dodavati karte vrijednosti koja je već na stolu.
ms Kemudian kad yang nilainya sudah ada di meja boleh ditambah.
lb Duerno däerfe Kaarte vun engem Wäert bäigeluecht ginn, deen schonn um Dësch läit.
""")

T("Every other player may add cards.", """
af Elke ander speler mag kaarte byvoeg.
ar يمكن لكل لاعب آخر إضافة أوراق.
eu Beste jokalari guztiek kartak gehi ditzakete.
be Падкідваць могуць усе астатнія гульцы.
bg Всеки друг играч може да подхвърля карти.
ca Tots els altres jugadors poden afegir cartes.
cs Přihazovat smějí všichni ostatní hráči.
da Alle andre spillere må lægge kort til.
nl Alle andere spelers mogen kaarten bijleggen.
et Kõik teised mängijad võivad kaarte juurde käia.
fo Allir hinir spælararnir kunnu leggja kort aftrat.
fi Kaikki muut pelaajat saavat lisätä kortteja.
fr Tous les autres joueurs peuvent ajouter des cartes.
de Alle anderen Spieler dürfen nachlegen.
el Όλοι οι άλλοι παίκτες μπορούν να προσθέσουν φύλλα.
he כל שאר השחקנים רשאים להוסיף קלפים.
hu Bármelyik másik játékos rakhat rá lapot.
is Allir aðrir leikmenn mega bæta við spilum.
id Semua pemain lain boleh menambahkan kartu.
it Tutti gli altri giocatori possono aggiungere carte.
ja ほかのプレイヤー全員がカードを追加できます。
ko 다른 모든 플레이어가 카드를 더 낼 수 있습니다.
lv Pielikt kārtis drīkst visi pārējie spēlētāji.
lt Pamesti kortų gali visi kiti žaidėjai.
no Alle andre spillere kan legge til kort.
pl Dorzucać mogą wszyscy pozostali gracze.
pt Todos os outros jogadores podem acrescentar cartas.
ro Toți ceilalți jucători pot adăuga cărți.
ru Подкидывать могут все остальные игроки.
sh Svi ostali igrači mogu dodavati karte.
sk Prihadzovať môžu všetci ostatní hráči.
sl Karte lahko dodajajo vsi drugi igralci.
es Todos los demás jugadores pueden añadir cartas.
sv Alla andra spelare får lägga till kort.
th ผู้เล่นคนอื่นทุกคนเพิ่มไพ่ได้
tr Diğer tüm oyuncular kart ekleyebilir.
uk Підкидати можуть усі інші гравці.
vi Mọi người chơi khác đều có thể đánh thêm.
zh 其他所有玩家都可以添牌。
hi बाक़ी सभी खिलाड़ी पत्ते जोड़ सकते हैं।
hk 其他所有玩家都可以加牌。
tw 其他所有玩家都可以加牌。
hr Svi ostali igrači mogu dodavati karte.
ms Semua pemain lain boleh menambah kad.
lb All déi aner Spiller däerfe Kaarte bäileeën.
""")

T("Only the defender's two neighbours may add cards.", """
af Net die verdediger se twee bure mag kaarte byvoeg.
ar يمكن لجارَي المدافع فقط إضافة أوراق.
eu Defendatzailearen bi ondokoek bakarrik gehi ditzakete kartak.
be Падкідваць могуць толькі два суседзі таго, хто адбіваецца.
bg Само двамата съседи на защитаващия се могат да подхвърлят карти.
ca Només els dos veïns del defensor poden afegir cartes.
cs Přihazovat smějí jen dva sousedé obránce.
da Kun forsvarerens to naboer må lægge kort til.
nl Alleen de twee buren van de verdediger mogen kaarten bijleggen.
et Kaarte võivad juurde käia ainult kaitsja kaks naabrit.
fo Bara teir báðir grannarnir hjá verjaranum kunnu leggja kort aftrat.
fi Vain puolustajan kaksi naapuria saavat lisätä kortteja.
fr Seuls les deux voisins du défenseur peuvent ajouter des cartes.
de Nur die beiden Nachbarn des Verteidigers dürfen nachlegen.
el Μόνο οι δύο διπλανοί του αμυνόμενου μπορούν να προσθέσουν φύλλα.
he רק שני השכנים של המגן רשאים להוסיף קלפים.
hu Csak a védekező két szomszédja rakhat rá lapot.
is Aðeins tveir nágrannar verjandans mega bæta við spilum.
id Hanya dua tetangga pemain yang bertahan yang boleh menambahkan kartu.
it Solo i due vicini del difensore possono aggiungere carte.
ja カードを追加できるのは防御する人の両隣の2人だけです。
ko 방어자의 양옆 두 사람만 카드를 더 낼 수 있습니다.
lv Pielikt kārtis drīkst tikai abi aizsargātāja kaimiņi.
lt Pamesti kortų gali tik du besiginančiojo kaimynai.
no Bare forsvarerens to naboer kan legge til kort.
pl Dorzucać mogą tylko dwaj sąsiedzi broniącego się.
pt Só os dois vizinhos do defensor podem acrescentar cartas.
ro Doar cei doi vecini ai apărătorului pot adăuga cărți.
ru Подкидывать могут только два соседа отбивающегося.
sh Karte mogu dodavati samo dva suseda branioca.
sk Prihadzovať môžu len dvaja susedia obrancu.
sl Karte lahko dodajata samo soseda branilca.
es Solo los dos vecinos del defensor pueden añadir cartas.
sv Bara försvararens två grannar får lägga till kort.
th เฉพาะผู้เล่นสองคนที่อยู่ข้างผู้ป้องกันเท่านั้นที่เพิ่มไพ่ได้
tr Yalnızca savunanın iki komşusu kart ekleyebilir.
uk Підкидати можуть лише два сусіди того, хто відбивається.
vi Chỉ hai người ngồi cạnh người phòng thủ mới được đánh thêm.
zh 只有防守方的两个邻座可以添牌。
hi केवल बचाव करने वाले के दोनों पड़ोसी पत्ते जोड़ सकते हैं।
hk 只有防守方的兩個鄰座可以加牌。
tw 只有防守方的兩個鄰座可以加牌。
hr Karte mogu dodavati samo dva susjeda branitelja.
ms Hanya dua jiran pemain yang bertahan boleh menambah kad.
lb Nëmmen déi zwee Noperen vum Verdeedeger däerfe Kaarte bäileeën.
""")

T("An attack never has more unbeaten cards than the defender holds.", """
af 'n Aanval het nooit meer ongeklopte kaarte as wat die verdediger hou nie.
ar لا يزيد عدد أوراق الهجوم غير المضروبة أبدًا عن عدد أوراق المدافع.
eu Eraso batek ez du inoiz defendatzaileak eskuan dituenak baino gainditu gabeko karta gehiago.
be У атацы ніколі не бывае больш неадбітых карт, чым у таго, хто адбіваецца, на руках.
bg В атаката никога няма повече небити карти, отколкото държи защитаващият се.
ca Un atac mai no té més cartes sense guanyar que les que té el defensor a la mà.
cs Útok nikdy nemá víc nepřebitých karet, než kolik drží obránce v ruce.
da Et angreb har aldrig flere ustukne kort, end forsvareren har på hånden.
nl Een aanval heeft nooit meer ongeslagen kaarten dan de verdediger in handen heeft.
et Rünnakus pole kunagi rohkem üle löömata kaarte, kui kaitsjal käes on.
fo Eitt álop hevur ongantíð fleiri óvard kort, enn verjarin hevur á hondini.
fi Hyökkäyksessä ei ole koskaan enempää kaatamattomia kortteja kuin puolustajalla on kädessä.
fr Une attaque n'a jamais plus de cartes non battues que le défenseur n'en a en main.
de Ein Angriff hat nie mehr ungeschlagene Karten, als der Verteidiger auf der Hand hat.
el Μια επίθεση δεν έχει ποτέ περισσότερα ακάλυπτα φύλλα από όσα κρατά ο αμυνόμενος.
he בהתקפה אף פעם אין יותר קלפים שלא הוכו מאשר קלפים בידי המגן.
hu Egy támadásban sosem lehet több ütetlen lap, mint amennyi a védekező kezében van.
is Sókn hefur aldrei fleiri ótekin spil en verjandinn er með á hendi.
id Kartu serangan yang belum dikalahkan tidak pernah lebih banyak daripada kartu di tangan pemain yang bertahan.
it Un attacco non ha mai più carte non battute di quante ne abbia in mano il difensore.
ja 防がれていない攻撃カードが防御する人の手札の枚数を超えることはありません。
ko 막지 않은 공격 카드는 방어자가 가진 카드 수보다 많을 수 없습니다.
lv Uzbrukumā nekad nav vairāk nenosistu kāršu, nekā aizsargātājam ir rokā.
lt Puolime niekada nebūna daugiau nemuštų kortų, nei jų turi besiginantysis.
no Et angrep har aldri flere ustukne kort enn forsvareren har på hånden.
pl W ataku nigdy nie ma więcej niepobitych kart, niż broniący się ma w ręce.
pt Um ataque nunca tem mais cartas não cobertas do que o defensor tem na mão.
ro Un atac nu are niciodată mai multe cărți nebătute decât are apărătorul în mână.
ru В атаке никогда не бывает больше неотбитых карт, чем у отбивающегося на руках.
sh Napad nikad nema više neodbijenih karata nego što branilac drži u ruci.
sk Útok nikdy nemá viac neprebitých kariet, než koľko drží obranca v ruke.
sl Napad nikoli nima več nepobitih kart, kot jih ima branilec v roki.
es Un ataque nunca tiene más cartas sin cubrir de las que tiene el defensor en la mano.
sv Ett anfall har aldrig fler ostuckna kort än försvararen har på handen.
th ไพ่โจมตีที่ยังไม่ถูกป้องกันจะมีมากกว่าไพ่ในมือของผู้ป้องกันไม่ได้
tr Bir saldırıda, savunanın elindeki karttan daha fazla kesilmemiş kart asla olmaz.
uk В атаці ніколи не буває більше невідбитих карт, ніж у того, хто відбивається, на руках.
vi Số lá tấn công chưa bị chặn không bao giờ nhiều hơn số bài người phòng thủ đang cầm.
zh 一次进攻中未压住的牌永远不会多于防守方的手牌。
hi हमले में बिना कटे पत्ते कभी भी बचाव करने वाले के हाथ के पत्तों से ज़्यादा नहीं होते।
hk 一次進攻中未壓住的牌永遠不會多過防守方的手牌。
tw 一次進攻中未壓住的牌永遠不會多於防守方的手牌。
hr Napad nikad nema više neodbijenih karata nego što branitelj drži u ruci.
ms Kad serangan yang belum dikalahkan tidak pernah lebih banyak daripada kad di tangan pemain yang bertahan.
lb En Ugrëff huet ni méi ongeschloe Kaarten, wéi de Verdeedeger an der Hand huet.
""")

T("At most six cards make one attack.", """
af Hoogstens ses kaarte vorm een aanval.
ar يتكون الهجوم الواحد من ست أوراق على الأكثر.
eu Eraso batek gehienez sei karta ditu.
be У адной атацы не больш за шэсць карт.
bg Една атака е от най-много шест карти.
ca Un atac té com a màxim sis cartes.
cs Jeden útok má nejvýše šest karet.
da Et angreb består af højst seks kort.
nl Eén aanval telt hoogstens zes kaarten.
et Ühes rünnakus on kõige rohkem kuus kaarti.
fo Eitt álop er í mesta lagi seks kort.
fi Yhdessä hyökkäyksessä on enintään kuusi korttia.
fr Une attaque compte au plus six cartes.
de Ein Angriff umfasst höchstens sechs Karten.
el Μια επίθεση έχει το πολύ έξι φύλλα.
he התקפה אחת היא לכל היותר שישה קלפים.
hu Egy támadás legfeljebb hat lapból áll.
is Ein sókn er mest sex spil.
id Satu serangan paling banyak enam kartu.
it Un attacco conta al massimo sei carte.
ja 1回の攻撃は最大6枚です。
ko 공격 한 번은 최대 6장입니다.
lv Vienā uzbrukumā ir ne vairāk kā sešas kārtis.
lt Viename puolime daugiausia šešios kortos.
no Et angrep består av høyst seks kort.
pl Jeden atak to najwyżej sześć kart.
pt Um ataque tem no máximo seis cartas.
ro Un atac are cel mult șase cărți.
ru В одной атаке не больше шести карт.
sh Jedan napad ima najviše šest karata.
sk Jeden útok má najviac šesť kariet.
sl En napad ima največ šest kart.
es Un ataque tiene como máximo seis cartas.
sv Ett anfall består av högst sex kort.
th การโจมตีหนึ่งครั้งมีไพ่ได้ไม่เกินหกใบ
tr Bir saldırı en fazla altı karttan oluşur.
uk В одній атаці не більше шести карт.
vi Một lần tấn công có tối đa sáu lá.
zh 一次进攻最多六张牌。
hi एक हमले में अधिकतम छह पत्ते होते हैं।
hk 一次進攻最多六張牌。
tw 一次進攻最多六張牌。
hr Jedan napad ima najviše šest karata.
ms Satu serangan paling banyak enam kad.
lb En Ugrëff huet héchstens sechs Kaarten.
""")

T("In the first bout, at most five.", """
af In die eerste rondte hoogstens vyf.
ar في الجولة الأولى، خمس على الأكثر.
eu Lehen txandan, gehienez bost.
be У першым раўндзе не больш за пяць.
bg В първия рунд – най-много пет.
ca A la primera ronda, com a màxim cinc.
cs V prvním kole nejvýše pět.
da I første runde højst fem.
nl In de eerste ronde hoogstens vijf.
et Esimeses voorus kõige rohkem viis.
fo Í fyrsta umfari í mesta lagi fimm.
fi Ensimmäisellä kierroksella enintään viisi.
fr Au premier tour, cinq au plus.
de In der ersten Runde höchstens fünf.
el Στον πρώτο γύρο, το πολύ πέντε.
he בסיבוב הראשון, לכל היותר חמישה.
hu Az első körben legfeljebb öt.
is Í fyrstu umferð mest fimm.
id Di ronde pertama, paling banyak lima.
it Al primo turno, al massimo cinque.
ja 最初の攻防では最大5枚です。
ko 첫 라운드에는 최대 5장입니다.
lv Pirmajā kārtā ne vairāk kā piecas.
lt Pirmame ture daugiausia penkios.
no I første runde høyst fem.
pl W pierwszej turze najwyżej pięć.
pt Na primeira rodada, no máximo cinco.
ro În prima rundă, cel mult cinci.
ru В первом отбое не больше пяти.
sh U prvoj rundi najviše pet.
sk V prvom kole najviac päť.
sl V prvem krogu največ pet.
es En la primera ronda, como máximo cinco.
sv I första rundan högst fem.
th ในรอบแรก ไม่เกินห้าใบ
tr İlk elde en fazla beş.
uk У першому відбої не більше п'яти.
vi Ở lượt đầu, tối đa năm lá.
zh 第一轮最多五张。
hi पहले दौर में अधिकतम पाँच।
hk 第一輪最多五張。
tw 第一輪最多五張。
hr U prvoj rundi najviše pet.
ms Pada pusingan pertama, paling banyak lima.
lb An der éischter Ronn héchstens fënnef.
""")

T("Once the defender takes, no more cards may be added.", """
af Sodra die verdediger opvat, mag geen kaarte meer bygevoeg word nie.
ar بمجرد أن يأخذ المدافع، لا يمكن إضافة أوراق أخرى.
eu Defendatzaileak hartzen duenean, ezin da karta gehiago gehitu.
be Калі той, хто адбіваецца, сказаў «узяць», больш не падкідваюць.
bg Щом защитаващият се вземе, не може да се подхвърля повече.
ca Quan el defensor agafa, ja no es poden afegir més cartes.
cs Jakmile obránce bere, už se nic nepřihazuje.
da Når forsvareren tager, må der ikke lægges flere kort til.
nl Zodra de verdediger pakt, mogen er geen kaarten meer bij.
et Kui kaitsja võtab, ei tohi enam kaarte juurde käia.
fo Tá ið verjarin tekur, kunnu eingi fleiri kort leggjast aftrat.
fi Kun puolustaja ottaa, kortteja ei saa enää lisätä.
fr Dès que le défenseur prend, on ne peut plus ajouter de cartes.
de Sobald der Verteidiger aufnimmt, darf nicht mehr nachgelegt werden.
el Μόλις ο αμυνόμενος πάρει, δεν προστίθενται άλλα φύλλα.
he ברגע שהמגן לוקח, אי אפשר להוסיף עוד קלפים.
hu Ha a védekező felvesz, több lap nem rakható rá.
is Um leið og verjandinn tekur má ekki bæta við fleiri spilum.
id Begitu pemain yang bertahan mengambil, tidak boleh ada kartu tambahan.
it Appena il difensore prende, non si possono più aggiungere carte.
ja 防御する人が取ったら、それ以上カードを追加できません。
ko 방어자가 가져가기로 하면 더 이상 카드를 낼 수 없습니다.
lv Tiklīdz aizsargātājs ņem, kārtis vairs nedrīkst pielikt.
lt Kai besiginantysis ima, daugiau kortų pamesti negalima.
no Når forsvareren tar, kan det ikke legges til flere kort.
pl Gdy broniący się bierze, nie można już dorzucać.
pt Assim que o defensor pega, não se podem acrescentar mais cartas.
ro Odată ce apărătorul ia, nu se mai pot adăuga cărți.
ru Если отбивающийся сказал «беру», больше не подкидывают.
sh Čim branilac uzme, više se ne mogu dodavati karte.
sk Keď obranca berie, už sa nič neprihadzuje.
sl Ko branilec vzame, ni več mogoče dodajati kart.
es En cuanto el defensor recoge, no se pueden añadir más cartas.
sv När försvararen tar får inga fler kort läggas till.
th เมื่อผู้ป้องกันรับไพ่แล้ว จะเพิ่มไพ่อีกไม่ได้
tr Savunan aldığında artık kart eklenemez.
uk Якщо той, хто відбивається, сказав «беру», більше не підкидають.
vi Khi người phòng thủ đã nhận bài, không được đánh thêm nữa.
zh 防守方一旦收牌，就不能再添牌。
hi बचाव करने वाला पत्ते उठा ले, तो और पत्ते नहीं जोड़े जा सकते।
hk 防守方一旦收牌，就不能再加牌。
tw 防守方一旦收牌，就不能再加牌。
hr Čim branitelj uzme, više se ne mogu dodavati karte.
ms Sebaik pemain yang bertahan mengambil, tiada kad lagi boleh ditambah.
lb Soubal de Verdeedeger hëlt, däerfe keng Kaarte méi bäigeluecht ginn.
""")

T("When the defender takes, the attackers may still add cards.", """
af Wanneer die verdediger opvat, mag die aanvallers nog kaarte byvoeg.
ar عندما يأخذ المدافع، يظل بإمكان المهاجمين إضافة أوراق.
eu Defendatzaileak hartzen duenean, erasotzaileek oraindik kartak gehi ditzakete.
be Калі той, хто адбіваецца, бярэ, атакуючыя яшчэ могуць падкінуць карты.
bg Когато защитаващият се взема, атакуващите още могат да подхвърлят карти.
ca Quan el defensor agafa, els atacants encara poden afegir cartes.
cs Když obránce bere, útočníci ještě mohou přihazovat karty.
da Når forsvareren tager, må angriberne stadig lægge kort til.
nl Als de verdediger pakt, mogen de aanvallers nog kaarten bijleggen.
et Kui kaitsja võtab, võivad ründajad veel kaarte juurde käia.
fo Tá ið verjarin tekur, kunnu álopsmenninir enn leggja kort aftrat.
fi Kun puolustaja ottaa, hyökkääjät saavat vielä lisätä kortteja.
fr Quand le défenseur prend, les attaquants peuvent encore ajouter des cartes.
de Wenn der Verteidiger aufnimmt, dürfen die Angreifer noch nachlegen.
el Όταν ο αμυνόμενος παίρνει, οι επιτιθέμενοι μπορούν ακόμη να προσθέσουν φύλλα.
he כשהמגן לוקח, התוקפים עדיין רשאים להוסיף קלפים.
hu Amikor a védekező felvesz, a támadók még rakhatnak rá lapot.
is Þegar verjandinn tekur mega sóknarmennirnir enn bæta við spilum.
id Saat pemain yang bertahan mengambil, penyerang masih boleh menambahkan kartu.
it Quando il difensore prende, gli attaccanti possono ancora aggiungere carte.
ja 防御する人が取るときも、攻撃する人はまだカードを追加できます。
ko 방어자가 가져갈 때도 공격자는 카드를 더 낼 수 있습니다.
lv Kad aizsargātājs ņem, uzbrucēji vēl drīkst pielikt kārtis.
lt Kai besiginantysis ima, puolėjai dar gali pamesti kortų.
no Når forsvareren tar, kan angriperne fortsatt legge til kort.
pl Gdy broniący się bierze, atakujący mogą jeszcze dorzucać karty.
pt Quando o defensor pega, os atacantes ainda podem acrescentar cartas.
ro Când apărătorul ia, atacanții mai pot adăuga cărți.
ru Когда отбивающийся берёт, атакующие ещё могут подкинуть карты.
sh Kada branilac uzima, napadači još mogu dodavati karte.
sk Keď obranca berie, útočníci ešte môžu prihadzovať karty.
sl Ko branilec jemlje, lahko napadalci še dodajajo karte.
es Cuando el defensor recoge, los atacantes aún pueden añadir cartas.
sv När försvararen tar får anfallarna fortfarande lägga till kort.
th เมื่อผู้ป้องกันรับไพ่ ผู้โจมตียังเพิ่มไพ่ได้
tr Savunan alırken saldıranlar hâlâ kart ekleyebilir.
uk Коли той, хто відбивається, бере, атакувальники ще можуть підкинути карти.
vi Khi người phòng thủ nhận bài, người tấn công vẫn được đánh thêm.
zh 防守方收牌时，进攻方仍可以添牌。
hi जब बचाव करने वाला पत्ते उठाता है, तब भी हमलावर पत्ते जोड़ सकते हैं।
hk 防守方收牌時，進攻方仍可以加牌。
tw 防守方收牌時，進攻方仍可以加牌。
hr Kad branitelj uzima, napadači još mogu dodavati karte.
ms Apabila pemain yang bertahan mengambil, penyerang masih boleh menambah kad.
lb Wann de Verdeedeger hëlt, däerfen d'Ugräifer nach Kaarte bäileeën.
""")

T("Defending", """
af Verdediging
ar الدفاع
eu Defentsa
be Абарона
bg Защита
ca La defensa
cs Obrana
da Forsvar
nl Verdedigen
et Kaitsmine
fo Verja
fi Puolustus
fr La défense
de Verteidigen
el Άμυνα
he הגנה
hu Védekezés
is Vörn
id Bertahan
it La difesa
ja 防御
ko 방어
lv Aizsardzība
lt Gynyba
no Forsvar
pl Obrona
pt Defesa
ro Apărarea
ru Защита
sh Odbrana
sk Obrana
sl Obramba
es La defensa
sv Försvar
th การป้องกัน
tr Savunma
uk Захист
vi Phòng thủ
zh 防守
hi बचाव
hk 防守
tw 防守
hr Obrana
ms Bertahan
lb Verdeedegen
""")

T("Beat each attack card with a higher card of its suit, or with a trump.", """
af Klop elke aanvalskaart met 'n hoër kaart van sy kleur, of met 'n troef.
ar اضرب كل ورقة هجوم بورقة أعلى من نوعها أو بورقة رابحة.
eu Gainditu eraso-karta bakoitza bere paloko karta altuago batekin edo triunfo batekin.
be Адбівайце кожную карту атакі старэйшай картай той жа масці або козырам.
bg Бийте всяка карта за атака с по-висока карта от нейната боя или с коз.
ca Guanya cada carta d'atac amb una carta més alta del seu pal o amb un triomf.
cs Přebij každou útočnou kartu vyšší kartou její barvy, nebo trumfem.
da Stik hvert angrebskort med et højere kort i samme kulør eller med en trumf.
nl Sla elke aanvalskaart met een hogere kaart van dezelfde kleur of met een troef.
et Löö iga ründekaart üle sama masti kõrgema kaardi või trumbiga.
fo Verj hvørt álopskort við einum hægri korti í sama liti ella við einum trumfi.
fi Kaada jokainen hyökkäyskortti saman maan suuremmalla kortilla tai valtilla.
fr Bats chaque carte d'attaque avec une carte plus forte de sa couleur, ou avec un atout.
de Schlage jede Angriffskarte mit einer höheren Karte ihrer Farbe oder mit einem Trumpf.
el Κόψε κάθε φύλλο επίθεσης με μεγαλύτερο φύλλο του ίδιου χρώματος ή με ατού.
he הכה כל קלף התקפה בקלף גבוה יותר מאותה סדרה, או בקלף שליט.
hu Üss felül minden támadó lapot egy nagyobb, azonos színű lappal vagy egy aduval.
is Taktu hvert sóknarspil með hærra spili í sömu sort eða með trompi.
id Kalahkan setiap kartu serangan dengan kartu lebih tinggi dari jenis yang sama, atau dengan truf.
it Batti ogni carta d'attacco con una carta più alta dello stesso seme, o con una briscola.
ja 攻撃カードをそれぞれ、同じスートの上位カードか切り札で防ぎます。
ko 공격 카드마다 같은 무늬의 더 높은 카드나 트럼프로 막으세요.
lv Nosit katru uzbrukuma kārti ar augstāku tā paša masta kārti vai ar trumpi.
lt Muškite kiekvieną puolimo kortą aukštesne tos pačios rūšies korta arba koziriu.
no Stikk hvert angrepskort med et høyere kort i samme farge eller med en trumf.
pl Pobij każdą kartę ataku wyższą kartą w jej kolorze albo atutem.
pt Cubra cada carta de ataque com uma carta mais alta do mesmo naipe ou com um trunfo.
ro Bate fiecare carte de atac cu o carte mai mare de aceeași culoare sau cu un atu.
ru Бейте каждую карту атаки старшей картой той же масти или козырем.
sh Odbij svaku kartu napada jačom kartom iste boje ili adutom.
sk Prebi každú útočnú kartu vyššou kartou jej farby alebo tromfom.
sl Pobij vsako karto napada z višjo karto iste barve ali z adutom.
es Cubre cada carta de ataque con una carta más alta de su palo o con un triunfo.
sv Stick varje anfallskort med ett högre kort i samma färg eller med en trumf.
th ป้องกันไพ่โจมตีแต่ละใบด้วยไพ่ดอกเดียวกันที่สูงกว่า หรือด้วยไพ่ทรัมป์
tr Her saldırı kartını aynı türden daha yüksek bir kartla ya da bir kozla kes.
uk Бийте кожну карту атаки старшою картою тієї ж масті або козирем.
vi Chặn mỗi lá tấn công bằng một lá cao hơn cùng chất, hoặc bằng lá chủ.
zh 用同花色更大的牌或王牌压住每一张进攻牌。
hi हर हमले के पत्ते को उसी रंग के बड़े पत्ते से या तुरुप से काटें।
hk 用同花色較大的牌或王牌壓住每一張進攻牌。
tw 用同花色更大的牌或王牌壓住每一張進攻牌。
hr Odbij svaku kartu napada jačom kartom iste boje ili adutom.
ms Kalahkan setiap kad serangan dengan kad lebih tinggi daripada sut yang sama, atau dengan truf.
lb Schléi all Ugrëffskaart mat enger méi héijer Kaart vun hirer Faarf oder mat engem Trumpf.
""")

T("Spades can only be beaten by higher spades, and spades are never trumps.", """
af Skoppens kan slegs met hoër skoppens geklop word, en skoppens is nooit troef nie.
ar لا يُضرب البستوني إلا ببستوني أعلى، والبستوني ليست رابحة أبدًا.
eu Pikak pika altuagoekin bakarrik gaindi daitezke, eta pikak ez dira inoiz triunfo.
be Віны б'юцца толькі старэйшымі вінамі, і віны ніколі не бываюць козырамі.
bg Пиките се бият само с по-високи пики и пиките никога не са коз.
ca Les piques només es poden guanyar amb piques més altes, i les piques mai no són triomf.
cs Piky lze přebít jen vyššími pikami a piky nikdy nejsou trumf.
da Spar kan kun stikkes med højere spar, og spar er aldrig trumf.
nl Schoppen kunnen alleen met hogere schoppen worden geslagen, en schoppen zijn nooit troef.
et Potti saab üle lüüa ainult kõrgema potiga ja poti pole kunagi trump.
fo Spaðar kunnu bara verjast við hægri spaðum, og spaðar eru ongantíð trumfur.
fi Padan voi kaataa vain suuremmalla padalla, eikä pata ole koskaan valtti.
fr Un pique ne se bat qu'avec un pique plus fort, et les piques ne sont jamais atout.
de Pik kann nur mit höherem Pik geschlagen werden, und Pik ist nie Trumpf.
el Τα μπαστούνια κόβονται μόνο με μεγαλύτερα μπαστούνια και δεν είναι ποτέ ατού.
he עלה מוכה רק בעלה גבוה יותר, ועלה לעולם אינו שליט.
hu Pikket csak nagyobb pikkel lehet ütni, és a pikk sosem adu.
is Spaða má aðeins taka með hærri spaða og spaði er aldrei tromp.
id Sekop hanya bisa dikalahkan dengan sekop yang lebih tinggi, dan sekop tidak pernah menjadi truf.
it Le picche si battono solo con picche più alte, e le picche non sono mai briscola.
ja スペードはより強いスペードでしか防げず、スペードは切り札になりません。
ko 스페이드는 더 높은 스페이드로만 막을 수 있고, 스페이드는 트럼프가 되지 않습니다.
lv Pīķus var nosist tikai ar augstākiem pīķiem, un pīķi nekad nav trumpji.
lt Vynus galima mušti tik aukštesniais vynais, ir vynai niekada nebūna koziriai.
no Spar kan bare stikkes med høyere spar, og spar er aldri trumf.
pl Piki można pobić tylko wyższymi pikami, a piki nigdy nie są atutem.
pt Espadas só podem ser cobertas por espadas mais altas, e espadas nunca são trunfo.
ro Picile pot fi bătute doar cu pici mai mari, iar picile nu sunt niciodată atu.
ru Пики бьются только старшими пиками, и пики никогда не бывают козырями.
sh Pik se može odbiti samo jačim pikom, a pik nikad nije adut.
sk Piky sa dajú prebiť len vyššími pikami a piky nikdy nie sú tromf.
sl Pike je mogoče pobiti samo z višjimi piki in piki nikoli niso adut.
es Las picas solo se cubren con picas más altas, y las picas nunca son triunfo.
sv Spader kan bara stickas med högre spader, och spader är aldrig trumf.
th โพดำป้องกันได้ด้วยโพดำที่สูงกว่าเท่านั้น และโพดำไม่เป็นทรัมป์เลย
tr Maçalar yalnızca daha yüksek maçalarla kesilebilir ve maça asla koz olmaz.
uk Вини б'ються лише старшими винами, і вини ніколи не бувають козирями.
vi Bích chỉ bị chặn bằng bích cao hơn, và bích không bao giờ là chất chủ.
zh 黑桃只能用更大的黑桃压住，黑桃永远不是王牌。
hi हुकुम को केवल बड़े हुकुम से काटा जा सकता है, और हुकुम कभी तुरुप नहीं होता।
hk 葵扇只可用較大的葵扇壓住，葵扇永遠不是王牌。
tw 黑桃只能用更大的黑桃壓住，黑桃永遠不是王牌。
hr Pik se može odbiti samo jačim pikom, a pik nikad nije adut.
ms Sped hanya boleh dikalahkan dengan sped yang lebih tinggi, dan sped tidak pernah menjadi truf.
lb Pik kann nëmme mat méi héijem Pik geschloe ginn, a Pik ass ni Trumpf.
""")

T("When every card is beaten, they are discarded and the defender attacks next.", """
af Wanneer elke kaart geklop is, word hulle weggegooi en val die verdediger volgende aan.
ar عندما تُضرب كل الأوراق، تُستبعد ويهاجم المدافع بعد ذلك.
eu Karta guztiak gaindituta daudenean, baztertu egiten dira eta defendatzaileak erasotzen du hurrengo.
be Калі ўсе карты пабітыя, яны ідуць у адбой, і наступным ходзіць той, хто адбіўся.
bg Когато всички карти са бити, те отиват в отбоя и следващ атакува защитаващият се.
ca Quan totes les cartes estan guanyades, es descarten i el defensor ataca a continuació.
cs Když jsou všechny karty přebité, odhodí se a dál útočí obránce.
da Når alle kort er stukket, lægges de væk, og forsvareren angriber som den næste.
nl Als alle kaarten geslagen zijn, gaan ze weg en valt de verdediger als volgende aan.
et Kui kõik kaardid on üle löödud, lähevad need kõrvale ja järgmisena ründab kaitsja.
fo Tá ið øll kortini eru vard, verða tey løgd burtur, og verjarin leypur á næstur.
fi Kun kaikki kortit on kaadettu, ne poistetaan ja puolustaja hyökkää seuraavaksi.
fr Quand toutes les cartes sont battues, elles sont défaussées et le défenseur attaque à son tour.
de Sind alle Karten geschlagen, kommen sie aus dem Spiel, und der Verteidiger greift als Nächster an.
el Όταν κοπούν όλα τα φύλλα, βγαίνουν από το παιχνίδι και επιτίθεται ο αμυνόμενος.
he כשכל הקלפים הוכו, הם יוצאים מהמשחק והמגן תוקף בתור הבא.
hu Ha minden lap ütve van, kikerülnek a játékból, és a védekező támad következőként.
is Þegar öll spilin hafa verið tekin fara þau úr leik og verjandinn sækir næst.
id Jika semua kartu sudah dikalahkan, kartu-kartu itu dibuang dan pemain yang bertahan menyerang berikutnya.
it Quando tutte le carte sono battute, vengono scartate e poi attacca il difensore.
ja すべてのカードを防いだら、場のカードは捨てられ、防御した人が次に攻撃します。
ko 모든 카드를 막으면 카드는 버려지고, 방어자가 다음에 공격합니다.
lv Kad visas kārtis ir nosistas, tās noliek malā, un nākamais uzbrūk aizsargātājs.
lt Kai visos kortos sumuštos, jos išmetamos, o toliau puola besiginantysis.
no Når alle kortene er stukket, legges de bort, og forsvareren angriper neste gang.
pl Gdy wszystkie karty są pobite, idą na bok, a następnie atakuje broniący się.
pt Quando todas as cartas estão cobertas, elas são descartadas e o defensor ataca em seguida.
ro Când toate cărțile sunt bătute, ele sunt scoase din joc, iar apărătorul atacă următorul.
ru Когда все карты побиты, они уходят в отбой, и следующим ходит отбившийся.
sh Kada su sve karte odbijene, sklanjaju se, a sledeći napada branilac.
sk Keď sú všetky karty prebité, odhodia sa a ďalej útočí obranca.
sl Ko so vse karte pobite, gredo na stran in naslednji napada branilec.
es Cuando todas las cartas están cubiertas, se descartan y el defensor ataca a continuación.
sv När alla kort är stuckna läggs de åt sidan och försvararen anfaller härnäst.
th เมื่อป้องกันไพ่ได้ครบทุกใบ ไพ่จะถูกทิ้ง และผู้ป้องกันจะเป็นผู้โจมตีต่อไป
tr Tüm kartlar kesildiğinde oyundan çıkar ve sıradaki saldırıyı savunan yapar.
uk Коли всі карти побиті, вони йдуть у відбій, і наступним ходить той, хто відбився.
vi Khi mọi lá đều bị chặn, chúng bị bỏ đi và người phòng thủ tấn công tiếp theo.
zh 所有牌都被压住后，弃掉这些牌，由防守方接着进攻。
hi जब सारे पत्ते कट जाते हैं, तो वे हटा दिए जाते हैं और अगला हमला बचाव करने वाला करता है।
hk 所有牌都被壓住後，這些牌會棄掉，由防守方接着進攻。
tw 所有牌都被壓住後，棄掉這些牌，由防守方接著進攻。
hr Kad su sve karte odbijene, sklanjaju se, a sljedeći napada branitelj.
ms Apabila semua kad telah dikalahkan, kad itu dibuang dan pemain yang bertahan menyerang seterusnya.
lb Wann all d'Kaarte geschloe sinn, kommen se aus dem Spill, an de Verdeedeger gräift als Nächsten un.
""")

T("Or take all the cards on the table; the player after you attacks next.", """
af Of vat al die kaarte op die tafel op; die speler ná jou val volgende aan.
ar أو خذ كل الأوراق على الطاولة؛ ويهاجم بعدها اللاعب الذي يليك.
eu Edo hartu mahaiko karta guztiak; zure ondorengo jokalariak erasotzen du hurrengo.
be Або вазьміце ўсе карты са стала; тады ходзіць гулец пасля вас.
bg Или вземете всички карти от масата; следващ атакува играчът след вас.
ca O agafa totes les cartes de la taula; el jugador que va després de tu ataca a continuació.
cs Nebo seber všechny karty ze stolu; dál útočí hráč po tobě.
da Eller tag alle kortene på bordet; spilleren efter dig angriber som den næste.
nl Of pak alle kaarten op tafel; dan valt de speler na jou aan.
et Või võta kõik laual olevad kaardid; järgmisena ründab sinust järgmine mängija.
fo Ella tak øll kortini á borðinum; spælarin eftir tær leypur á næstur.
fi Tai ota kaikki pöydän kortit; seuraavaksi hyökkää sinua seuraava pelaaja.
fr Ou prends toutes les cartes de la table ; le joueur après toi attaque ensuite.
de Oder nimm alle Karten vom Tisch auf; dann greift der Spieler nach dir an.
el Ή πάρε όλα τα φύλλα από το τραπέζι· μετά επιτίθεται ο παίκτης μετά από σένα.
he או קח את כל הקלפים שעל השולחן; השחקן שאחריך תוקף בתור הבא.
hu Vagy vedd fel az asztalon lévő összes lapot; ekkor az utánad következő játékos támad.
is Eða taktu upp öll spilin á borðinu; leikmaðurinn á eftir þér sækir næst.
id Atau ambil semua kartu di meja; pemain setelahmu menyerang berikutnya.
it Oppure prendi tutte le carte sul tavolo; poi attacca il giocatore dopo di te.
ja または場のカードをすべて取ります。その場合、あなたの次のプレイヤーが次に攻撃します。
ko 또는 테이블의 카드를 모두 가져갑니다. 그러면 내 다음 사람이 공격합니다.
lv Vai paņem visas kārtis no galda; nākamais uzbrūk spēlētājs pēc tevis.
lt Arba paimkite visas kortas nuo stalo; toliau puola žaidėjas po jūsų.
no Eller ta alle kortene på bordet; spilleren etter deg angriper neste gang.
pl Albo weź wszystkie karty ze stołu; następnie atakuje gracz po tobie.
pt Ou pegue todas as cartas da mesa; o jogador depois de você ataca em seguida.
ro Sau ia toate cărțile de pe masă; următorul atacă jucătorul de după tine.
ru Или возьмите все карты со стола; тогда ходит игрок после вас.
sh Ili uzmi sve karte sa stola; sledeći napada igrač posle tebe.
sk Alebo zober všetky karty zo stola; ďalej útočí hráč po tebe.
sl Ali pa vzemi vse karte z mize; naslednji napada igralec za teboj.
es O recoge todas las cartas de la mesa; el jugador que va después de ti ataca a continuación.
sv Eller ta alla kort på bordet; spelaren efter dig anfaller härnäst.
th หรือรับไพ่ทั้งหมดบนโต๊ะ แล้วผู้เล่นถัดจากคุณจะเป็นผู้โจมตีต่อไป
tr Ya da masadaki tüm kartları al; sonraki saldırıyı senden sonraki oyuncu yapar.
uk Або візьміть усі карти зі столу; тоді ходить гравець після вас.
vi Hoặc nhận hết bài trên bàn; người chơi sau bạn sẽ tấn công tiếp theo.
zh 或者收下桌上所有的牌；由你的下家接着进攻。
hi या मेज़ के सारे पत्ते उठा लें; अगला हमला आपके बाद वाला खिलाड़ी करता है।
hk 或者收下枱上所有的牌；由你的下家接着進攻。
tw 或者收下桌上所有的牌；由你的下家接著進攻。
hr Ili uzmi sve karte sa stola; sljedeći napada igrač nakon tebe.
ms Atau ambil semua kad di meja; pemain selepas anda menyerang seterusnya.
lb Oder huel all d'Kaarten um Dësch; dann gräift de Spiller no dir un.
""")

T("A higher card of the same suit", """
af 'n Hoër kaart van dieselfde kleur
ar ورقة أعلى من النوع نفسه
eu Palo bereko karta altuago bat
be Старэйшая карта той жа масці
bg По-висока карта от същата боя
ca Una carta més alta del mateix pal
cs Vyšší karta stejné barvy
da Et højere kort i samme kulør
nl Een hogere kaart van dezelfde kleur
et Sama masti kõrgem kaart
fo Eitt hægri kort í sama liti
fi Saman maan suurempi kortti
fr Une carte plus forte de la même couleur
de Eine höhere Karte derselben Farbe
el Μεγαλύτερο φύλλο του ίδιου χρώματος
he קלף גבוה יותר מאותה סדרה
hu Azonos színű nagyobb lap
is Hærra spil í sömu sort
id Kartu lebih tinggi dari jenis yang sama
it Una carta più alta dello stesso seme
ja 同じスートの上位カード
ko 같은 무늬의 더 높은 카드
lv Augstāka tā paša masta kārts
lt Aukštesnė tos pačios rūšies korta
no Et høyere kort i samme farge
pl Wyższa karta w tym samym kolorze
pt Uma carta mais alta do mesmo naipe
ro O carte mai mare de aceeași culoare
ru Старшая карта той же масти
sh Jača karta iste boje
sk Vyššia karta rovnakej farby
sl Višja karta iste barve
es Una carta más alta del mismo palo
sv Ett högre kort i samma färg
th ไพ่ดอกเดียวกันที่สูงกว่า
tr Aynı türden daha yüksek bir kart
uk Старша карта тієї ж масті
vi Lá cao hơn cùng chất
zh 同花色更大的牌
hi उसी रंग का बड़ा पत्ता
hk 同花色較大的牌
tw 同花色更大的牌
hr Jača karta iste boje
ms Kad lebih tinggi daripada sut yang sama
lb Eng méi héich Kaart vun der selwechter Faarf
""")

T("Any trump beats a card of another suit", """
af Enige troef klop 'n kaart van 'n ander kleur
ar أي ورقة رابحة تضرب ورقة من نوع آخر
eu Edozein triunfok beste palo bateko karta gainditzen du
be Любы козыр б'е карту іншай масці
bg Всеки коз бие карта от друга боя
ca Qualsevol triomf guanya una carta d'un altre pal
cs Každý trumf přebije kartu jiné barvy
da Enhver trumf stikker et kort i en anden kulør
nl Elke troef slaat een kaart van een andere kleur
et Iga trump lööb üle teise masti kaardi
fo Ein og hvør trumfur vinnur á korti í øðrum liti
fi Mikä tahansa valtti kaataa muun maan kortin
fr Tout atout bat une carte d'une autre couleur
de Jeder Trumpf schlägt eine Karte anderer Farbe
el Κάθε ατού κόβει φύλλο άλλου χρώματος
he כל קלף שליט מכה קלף מסדרה אחרת
hu Bármely adu üti a más színű lapot
is Hvaða tromp sem er tekur spil í annarri sort
id Truf apa pun mengalahkan kartu jenis lain
it Qualsiasi briscola batte una carta di un altro seme
ja 切り札はほかのスートのカードに勝つ
ko 트럼프는 다른 무늬 카드를 이김
lv Jebkurš trumpis nosit cita masta kārti
lt Bet kuris koziris muša kitos rūšies kortą
no Enhver trumf stikker et kort i en annen farge
pl Każdy atut bije kartę innego koloru
pt Qualquer trunfo cobre uma carta de outro naipe
ro Orice atu bate o carte de altă culoare
ru Любой козырь бьёт карту другой масти
sh Svaki adut tuče kartu druge boje
sk Každý tromf prebije kartu inej farby
sl Vsak adut pobije karto druge barve
es Cualquier triunfo cubre una carta de otro palo
sv Varje trumf sticker ett kort i en annan färg
th ไพ่ทรัมป์ใบใดก็ชนะไพ่ดอกอื่น
tr Her koz başka türden bir kartı keser
uk Будь-який козир б'є карту іншої масті
vi Lá chủ nào cũng chặn được lá khác chất
zh 任何王牌都能压住其他花色的牌
hi कोई भी तुरुप दूसरे रंग के पत्ते को काटता है
hk 任何王牌都可壓住其他花色的牌
tw 任何王牌都能壓住其他花色的牌
hr Svaki adut tuče kartu druge boje
ms Mana-mana truf mengalahkan kad sut lain
lb All Trumpf schléit eng Kaart vun enger anerer Faarf
""")

T("A spade only by a higher spade", """
af 'n Skoppens slegs met 'n hoër skoppens
ar البستوني فقط ببستوني أعلى
eu Pika bat pika altuago batekin bakarrik
be Віны — толькі старэйшымі вінамі
bg Пика – само с по-висока пика
ca Una pica només amb una pica més alta
cs Pika jen vyšší pikou
da En spar kun med en højere spar
nl Een schoppen alleen met een hogere schoppen
et Potti ainult kõrgema potiga
fo Ein spaði bara við hægri spaða
fi Pata vain suuremmalla padalla
fr Un pique seulement par un pique plus fort
de Pik nur mit höherem Pik
el Μπαστούνι μόνο με μεγαλύτερο μπαστούνι
he עלה רק בעלה גבוה יותר
hu Pikket csak nagyobb pikkel
is Spaði aðeins með hærri spaða
id Sekop hanya dengan sekop yang lebih tinggi
it Una picca solo con una picca più alta
ja スペードはより強いスペードだけ
ko 스페이드는 더 높은 스페이드로만
lv Pīķi tikai ar augstāku pīķi
lt Vynas tik aukštesniu vynu
no En spar bare med en høyere spar
pl Pik tylko wyższym pikiem
pt Espadas só com espadas mais altas
ro O pică doar cu o pică mai mare
ru Пика — только старшей пикой
sh Pik samo jačim pikom
sk Pika len vyššou pikou
sl Pik samo z višjim pikom
es Una pica solo con una pica más alta
sv En spader bara med en högre spader
th โพดำต้องใช้โพดำที่สูงกว่าเท่านั้น
tr Maça yalnızca daha yüksek maçayla
uk Вина — лише старшою виною
vi Bích chỉ chặn bằng bích cao hơn
zh 黑桃只能用更大的黑桃压
hi हुकुम केवल बड़े हुकुम से
hk 葵扇只可用較大的葵扇壓
tw 黑桃只能用更大的黑桃壓
hr Pik samo jačim pikom
ms Sped hanya dengan sped yang lebih tinggi
lb Pik nëmme mat méi héijem Pik
""")

T("Transferring", """
af Aangee
ar التحويل
eu Transferentzia
be Перавод
bg Прехвърляне
ca La transferència
cs Přehazování
da Send videre
nl Doorschuiven
et Edasiandmine
fo Víðarisending
fi Siirtäminen
fr Le transfert
de Weiterschieben
el Μεταβίβαση
he העברה
hu Áttolás
is Framsending
id Mengoper
it Il passaggio
ja パス回し
ko 넘기기
lv Pārsūtīšana
lt Permetimas
no Videresending
pl Przekładanie
pt Transferência
ro Transferul
ru Перевод
sh Prebacivanje
sk Prehadzovanie
sl Prenos
es La transferencia
sv Skicka vidare
th การโยนต่อ
tr Aktarma
uk Переведення
vi Chuyển bài
zh 转移
hi आगे बढ़ाना
hk 轉移
tw 轉移
hr Prebacivanje
ms Memindahkan
lb Weiderginn
""")

T("Before beating any card, the defender may add a card of the attacked rank: the next player then defends against them all.", """
af Voordat hy enige kaart klop, mag die verdediger 'n kaart van die aangevalde rang byvoeg: die volgende speler verdedig dan teen hulle almal.
ar قبل ضرب أي ورقة، يمكن للمدافع إضافة ورقة من الرتبة نفسها: عندها يدافع اللاعب التالي ضدها جميعًا.
eu Inolako karta gainditu aurretik, defendatzaileak erasotutako mailako karta bat gehi dezake: orduan hurrengo jokalariak guztien aurka defendatzen du.
be Пакуль не пабіта ніводная карта, той, хто адбіваецца, можа падкласці карту таго ж значэння: тады ад усіх карт адбіваецца наступны гулец.
bg Преди да бие която и да е карта, защитаващият се може да добави карта със същата стойност: тогава следващият играч се защитава срещу всички.
ca Abans de guanyar cap carta, el defensor pot afegir una carta del valor atacat: llavors el jugador següent es defensa contra totes.
cs Než obránce přebije jakoukoli kartu, smí přidat kartu napadené hodnoty: další hráč se pak brání proti všem.
da Før forsvareren stikker et kort, må han lægge et kort med den angrebne værdi til: så forsvarer den næste spiller sig mod dem alle.
nl Voordat hij een kaart slaat, mag de verdediger een kaart van de aangevallen waarde bijleggen: de volgende speler verdedigt zich dan tegen alle kaarten.
et Enne kui kaitsja ühtki kaarti üle lööb, võib ta lisada rünnatud väärtusega kaardi: siis kaitseb järgmine mängija end kõigi vastu.
fo Áðrenn verjarin verjir nakað kort, kann hann leggja eitt kort við sama virði aftrat: tá verjir næsti spælari seg ímóti øllum.
fi Ennen kuin puolustaja kaataa yhtään korttia, hän voi lisätä hyökätyn arvon kortin: silloin seuraava pelaaja puolustautuu niitä kaikkia vastaan.
fr Avant de battre la moindre carte, le défenseur peut ajouter une carte de la valeur attaquée : le joueur suivant se défend alors contre toutes.
de Bevor er eine Karte schlägt, darf der Verteidiger eine Karte des angegriffenen Werts dazulegen: Dann verteidigt sich der nächste Spieler gegen alle.
el Πριν κόψει οποιοδήποτε φύλλο, ο αμυνόμενος μπορεί να προσθέσει φύλλο της ίδιας αξίας: τότε ο επόμενος παίκτης αμύνεται απέναντι σε όλα.
he לפני שהוא מכה קלף כלשהו, המגן רשאי להוסיף קלף בערך המותקף: אז השחקן הבא מתגונן מול כולם.
hu Mielőtt bármelyik lapot ütné, a védekező rátehet egy ugyanolyan értékű lapot: ekkor a következő játékos védekezik mindegyik ellen.
is Áður en verjandinn tekur nokkurt spil má hann bæta við spili af sama gildi: þá ver næsti leikmaður sig gegn þeim öllum.
id Sebelum mengalahkan kartu apa pun, pemain yang bertahan boleh menambahkan kartu bernilai sama: pemain berikutnya lalu bertahan melawan semuanya.
it Prima di battere qualsiasi carta, il difensore può aggiungere una carta del valore attaccato: il giocatore successivo si difende allora da tutte.
ja どのカードも防ぐ前なら、防御する人は攻撃と同じ数字のカードを追加できます。すると次のプレイヤーがそのすべてを防御します。
ko 아무 카드도 막기 전이라면, 방어자는 공격받은 숫자와 같은 카드를 낼 수 있습니다. 그러면 다음 플레이어가 그 카드 전부를 막습니다.
lv Pirms aizsargātājs nosit kādu kārti, viņš drīkst pielikt uzbruktās vērtības kārti: tad nākamais spēlētājs aizsargājas pret tām visām.
lt Dar nesumušęs nė vienos kortos, besiginantysis gali padėti tos pačios vertės kortą: tada kitas žaidėjas ginasi nuo jų visų.
no Før forsvareren stikker noe kort, kan han legge til et kort med den angrepne verdien: da forsvarer neste spiller seg mot alle.
pl Zanim pobije jakąkolwiek kartę, broniący się może dołożyć kartę o atakowanej wartości: wtedy następny gracz broni się przed nimi wszystkimi.
pt Antes de cobrir qualquer carta, o defensor pode acrescentar uma carta do valor atacado: o próximo jogador então se defende de todas.
ro Înainte să bată vreo carte, apărătorul poate adăuga o carte de valoarea atacată: atunci jucătorul următor se apără împotriva tuturor.
ru Пока не побита ни одна карта, отбивающийся может подложить карту того же достоинства: тогда отбиваться от всех карт будет следующий игрок.
sh Pre nego što odbije ijednu kartu, branilac može dodati kartu napadnute vrednosti: tada se sledeći igrač brani od svih.
sk Kým obranca neprebije žiadnu kartu, smie pridať kartu napadnutej hodnoty: ďalší hráč sa potom bráni proti všetkým.
sl Preden pobije katero koli karto, lahko branilec doda karto napadene vrednosti: nato se naslednji igralec brani pred vsemi.
es Antes de cubrir ninguna carta, el defensor puede añadir una carta del valor atacado: entonces el siguiente jugador se defiende de todas.
sv Innan försvararen sticker något kort får hen lägga till ett kort av den anfallna valören: då försvarar sig nästa spelare mot alla.
th ก่อนป้องกันไพ่ใบใด ผู้ป้องกันลงไพ่แต้มเดียวกับไพ่โจมตีได้ แล้วผู้เล่นคนถัดไปจะต้องป้องกันไพ่ทั้งหมด
tr Hiçbir kartı kesmeden önce savunan, saldırılan değerde bir kart ekleyebilir: bu durumda sıradaki oyuncu hepsine karşı savunur.
uk Поки не побито жодної карти, той, хто відбивається, може підкласти карту тієї ж вартості: тоді від усіх карт відбиватиметься наступний гравець.
vi Trước khi chặn lá nào, người phòng thủ có thể đánh thêm một lá cùng số với lá tấn công: khi đó người chơi kế tiếp phải chặn tất cả.
zh 在压住任何一张牌之前，防守方可以打出一张同点数的牌：下家就要防守所有这些牌。
hi कोई भी पत्ता काटने से पहले, बचाव करने वाला उसी अंक का एक पत्ता जोड़ सकता है: तब अगला खिलाड़ी उन सभी से बचाव करता है।
hk 在壓住任何一張牌之前，防守方可以打出一張同點數的牌：下家便要防守所有這些牌。
tw 在壓住任何一張牌之前，防守方可以打出一張同點數的牌：下家就要防守所有這些牌。
hr Prije nego što odbije ijednu kartu, branitelj može dodati kartu napadnute vrijednosti: tada se sljedeći igrač brani od svih.
ms Sebelum mengalahkan mana-mana kad, pemain yang bertahan boleh menambah kad yang sama nilai: pemain seterusnya kemudian bertahan menentang semuanya.
lb Ier hien eng Kaart schléit, däerf de Verdeedeger eng Kaart vum ugegraffene Wäert bäileeën: dann verdeedegt den nächste Spiller sech géint all.
""")

T("The next player must hold more cards than there are on the table.", """
af Die volgende speler moet meer kaarte hou as wat op die tafel lê.
ar يجب أن يحمل اللاعب التالي أوراقًا أكثر مما على الطاولة.
eu Hurrengo jokalariak mahaian daudenak baino karta gehiago izan behar ditu.
be У наступнага гульца павінна быць больш карт, чым ляжыць на стале.
bg Следващият играч трябва да държи повече карти, отколкото има на масата.
ca El jugador següent ha de tenir més cartes de les que hi ha a la taula.
cs Další hráč musí držet víc karet, než kolik jich leží na stole.
da Den næste spiller skal have flere kort, end der ligger på bordet.
nl De volgende speler moet meer kaarten hebben dan er op tafel liggen.
et Järgmisel mängijal peab olema rohkem kaarte, kui laual on.
fo Næsti spælari má hava fleiri kort, enn liggja á borðinum.
fi Seuraavalla pelaajalla on oltava enemmän kortteja kuin pöydässä on.
fr Le joueur suivant doit avoir plus de cartes qu'il n'y en a sur la table.
de Der nächste Spieler muss mehr Karten haben, als auf dem Tisch liegen.
el Ο επόμενος παίκτης πρέπει να κρατά περισσότερα φύλλα από όσα υπάρχουν στο τραπέζι.
he לשחקן הבא חייבים להיות יותר קלפים מאשר על השולחן.
hu A következő játékosnak több lapjának kell lennie, mint amennyi az asztalon van.
is Næsti leikmaður verður að vera með fleiri spil en eru á borðinu.
id Pemain berikutnya harus memegang lebih banyak kartu daripada yang ada di meja.
it Il giocatore successivo deve avere più carte di quelle sul tavolo.
ja 次のプレイヤーは場のカードより多くの手札を持っている必要があります。
ko 다음 플레이어는 테이블에 있는 카드보다 많은 카드를 가지고 있어야 합니다.
lv Nākamajam spēlētājam jābūt vairāk kāršu, nekā ir uz galda.
lt Kitas žaidėjas turi turėti daugiau kortų, nei jų yra ant stalo.
no Neste spiller må ha flere kort enn det ligger på bordet.
pl Następny gracz musi mieć więcej kart, niż leży na stole.
pt O próximo jogador precisa ter mais cartas do que as que estão na mesa.
ro Jucătorul următor trebuie să aibă mai multe cărți decât sunt pe masă.
ru У следующего игрока должно быть больше карт, чем лежит на столе.
sh Sledeći igrač mora imati više karata nego što ih ima na stolu.
sk Ďalší hráč musí držať viac kariet, než koľko ich leží na stole.
sl Naslednji igralec mora imeti več kart, kot jih je na mizi.
es El siguiente jugador debe tener más cartas de las que hay en la mesa.
sv Nästa spelare måste ha fler kort än det ligger på bordet.
th ผู้เล่นคนถัดไปต้องมีไพ่ในมือมากกว่าไพ่บนโต๊ะ
tr Sıradaki oyuncunun elinde masadakinden daha fazla kart olmalıdır.
uk У наступного гравця має бути більше карт, ніж лежить на столі.
vi Người chơi kế tiếp phải cầm nhiều bài hơn số lá trên bàn.
zh 下家的手牌必须多于桌上的牌。
hi अगले खिलाड़ी के पास मेज़ पर पड़े पत्तों से ज़्यादा पत्ते होने चाहिए।
hk 下家的手牌必須多過枱上的牌。
tw 下家的手牌必須多於桌上的牌。
hr Sljedeći igrač mora imati više karata nego što ih ima na stolu.
ms Pemain seterusnya mesti memegang lebih banyak kad daripada yang ada di meja.
lb Den nächste Spiller muss méi Kaarten hunn, wéi um Dësch leien.
""")

T("Not in the first bout of a game.", """
af Nie in die eerste rondte van 'n spel nie.
ar ليس في الجولة الأولى من اللعبة.
eu Ez partidaren lehen txandan.
be Не ў першым раўндзе гульні.
bg Не в първия рунд на играта.
ca No a la primera ronda d'una partida.
cs Ne v prvním kole hry.
da Ikke i spillets første runde.
nl Niet in de eerste ronde van een spel.
et Mitte mängu esimeses voorus.
fo Ikki í fyrsta umfari í einum spæli.
fi Ei pelin ensimmäisellä kierroksella.
fr Pas au premier tour d'une partie.
de Nicht in der ersten Runde eines Spiels.
el Όχι στον πρώτο γύρο ενός παιχνιδιού.
he לא בסיבוב הראשון של משחק.
hu A játszma első körében nem.
is Ekki í fyrstu umferð leiks.
id Tidak pada ronde pertama permainan.
it Non al primo turno di una partita.
ja ゲームの最初の攻防ではできません。
ko 게임의 첫 라운드에는 할 수 없습니다.
lv Ne spēles pirmajā kārtā.
lt Ne pirmame žaidimo ture.
no Ikke i første runde av et spill.
pl Nie w pierwszej turze gry.
pt Não na primeira rodada de um jogo.
ro Nu în prima rundă a unui joc.
ru Не в первом отбое игры.
sh Ne u prvoj rundi igre.
sk Nie v prvom kole hry.
sl Ne v prvem krogu igre.
es No en la primera ronda de una partida.
sv Inte i spelets första runda.
th ทำไม่ได้ในรอบแรกของเกม
tr Oyunun ilk elinde olmaz.
uk Не в першому відбої гри.
vi Không áp dụng ở lượt đầu của ván.
zh 一局的第一轮不可以。
hi खेल के पहले दौर में नहीं।
hk 一局的第一輪不可以。
tw 一局的第一輪不可以。
hr Ne u prvoj rundi igre.
ms Tidak pada pusingan pertama permainan.
lb Net an der éischter Ronn vun engem Spill.
""")

T("Allowed from the first bout on.", """
af Toegelaat van die eerste rondte af.
ar مسموح به منذ الجولة الأولى.
eu Lehen txandatik aurrera baimenduta.
be Дазволены з першага раўнда.
bg Позволено още от първия рунд.
ca Permesa des de la primera ronda.
cs Povoleno už od prvního kola.
da Tilladt fra første runde.
nl Toegestaan vanaf de eerste ronde.
et Lubatud alates esimesest voorust.
fo Loyvt frá fyrsta umfari.
fi Sallittu ensimmäisestä kierroksesta alkaen.
fr Permis dès le premier tour.
de Schon ab der ersten Runde erlaubt.
el Επιτρέπεται από τον πρώτο γύρο.
he מותרת כבר מהסיבוב הראשון.
hu Már az első körtől megengedett.
is Leyft frá fyrstu umferð.
id Boleh sejak ronde pertama.
it Permesso fin dal primo turno.
ja 最初の攻防からできます。
ko 첫 라운드부터 허용됩니다.
lv Atļauta jau no pirmās kārtas.
lt Leidžiama nuo pirmo turo.
no Tillatt fra første runde.
pl Dozwolone już od pierwszej tury.
pt Permitida desde a primeira rodada.
ro Permis încă din prima rundă.
ru Разрешён с первого отбоя.
sh Dozvoljeno od prve runde.
sk Povolené už od prvého kola.
sl Dovoljeno že od prvega kroga.
es Permitida desde la primera ronda.
sv Tillåtet från första rundan.
th ทำได้ตั้งแต่รอบแรก
tr İlk elden itibaren serbest.
uk Дозволено з першого відбою.
vi Được phép ngay từ lượt đầu.
zh 从第一轮起就允许。
hi पहले दौर से ही अनुमति है।
hk 由第一輪起已經允許。
tw 從第一輪起就允許。
hr Dopušteno od prve runde.
ms Dibenarkan dari pusingan pertama.
lb Scho vun der éischter Ronn un erlaabt.
""")

T("Transfers are off: beat the cards or take them.", """
af Aangee is af: klop die kaarte of vat hulle op.
ar التحويل متوقف: اضرب الأوراق أو خذها.
eu Transferentziak desaktibatuta daude: gainditu kartak edo hartu.
be Пераводы выключаныя: адбівайцеся або бярыце карты.
bg Прехвърлянето е изключено: бийте картите или ги вземете.
ca Les transferències estan desactivades: guanya les cartes o agafa-les.
cs Přehazování je vypnuté: přebij karty, nebo je seber.
da Send videre er slået fra: stik kortene, eller tag dem.
nl Doorschuiven staat uit: sla de kaarten of pak ze.
et Edasiandmine on välja lülitatud: löö kaardid üle või võta need.
fo Víðarisending er slókt: verj kortini ella tak tey.
fi Siirrot ovat pois päältä: kaada kortit tai ota ne.
fr Les transferts sont désactivés : bats les cartes ou prends-les.
de Weiterschieben ist aus: Schlage die Karten oder nimm sie auf.
el Η μεταβίβαση είναι απενεργοποιημένη: κόψε τα φύλλα ή πάρε τα.
he ההעברה כבויה: הכה את הקלפים או קח אותם.
hu Az áttolás ki van kapcsolva: üsd a lapokat, vagy vedd fel őket.
is Framsending er óvirk: verstu eða taktu spilin upp.
id Oper dimatikan: kalahkan kartunya atau ambil.
it I passaggi sono disattivati: batti le carte o prendile.
ja パス回しはオフです。カードを防ぐか、取ってください。
ko 넘기기가 꺼져 있습니다. 카드를 막거나 가져가세요.
lv Pārsūtīšana ir izslēgta: nosit kārtis vai paņem tās.
lt Permetimas išjungtas: muškite kortas arba jas paimkite.
no Videresending er slått av: stikk kortene eller ta dem.
pl Przekładanie jest wyłączone: pobij karty albo je weź.
pt As transferências estão desligadas: cubra as cartas ou pegue-as.
ro Transferurile sunt oprite: bate cărțile sau ia-le.
ru Переводы выключены: отбейте карты или возьмите их.
sh Prebacivanje je isključeno: odbij karte ili ih uzmi.
sk Prehadzovanie je vypnuté: prebi karty alebo ich zober.
sl Prenos je izklopljen: pobij karte ali jih vzemi.
es Las transferencias están desactivadas: cubre las cartas o recógelas.
sv Skicka vidare är avstängt: stick korten eller ta dem.
th ปิดการโยนต่ออยู่: ป้องกันไพ่หรือรับไพ่ไป
tr Aktarma kapalı: kartları kes ya da al.
uk Переведення вимкнено: відбийте карти або візьміть їх.
vi Chuyển bài đang tắt: hãy chặn bài hoặc nhận bài.
zh 转移已关闭：压住这些牌或者收下。
hi आगे बढ़ाना बंद है: पत्तों को काटें या उन्हें उठा लें।
hk 轉移已關閉：壓住這些牌或者收下。
tw 轉移已關閉：壓住這些牌或者收下。
hr Prebacivanje je isključeno: odbij karte ili ih uzmi.
ms Pindah dimatikan: kalahkan kad atau ambil.
lb Weiderginn ass aus: schléi d'Kaarten oder huel se.
""")

T("Same rank: the attack moves on", """
af Dieselfde rang: die aanval gaan aan
ar الرتبة نفسها: ينتقل الهجوم إلى التالي
eu Maila bera: erasoa aurrera doa
be Тое ж значэнне: атака пераходзіць далей
bg Същата стойност: атаката продължава нататък
ca Mateix valor: l'atac passa endavant
cs Stejná hodnota: útok jde dál
da Samme værdi: angrebet går videre
nl Zelfde waarde: de aanval schuift door
et Sama väärtus: rünnak liigub edasi
fo Sama virði: álopið fer víðari
fi Sama arvo: hyökkäys siirtyy eteenpäin
fr Même valeur : l'attaque passe au suivant
de Gleicher Wert: Der Angriff geht weiter
el Ίδια αξία: η επίθεση περνά παρακάτω
he אותו ערך: ההתקפה עוברת הלאה
hu Azonos érték: a támadás továbbmegy
is Sama gildi: sóknin færist áfram
id Nilai sama: serangan berpindah
it Stesso valore: l'attacco passa oltre
ja 同じ数字なら攻撃を次へ回せる
ko 같은 숫자: 공격이 다음 사람에게 넘어감
lv Tā pati vērtība: uzbrukums iet tālāk
lt Ta pati vertė: puolimas keliauja toliau
no Samme verdi: angrepet går videre
pl Ta sama wartość: atak idzie dalej
pt Mesmo valor: o ataque passa adiante
ro Aceeași valoare: atacul merge mai departe
ru То же достоинство: атака переходит дальше
sh Ista vrednost: napad ide dalje
sk Rovnaká hodnota: útok ide ďalej
sl Ista vrednost: napad gre naprej
es Mismo valor: el ataque pasa al siguiente
sv Samma valör: anfallet går vidare
th แต้มเดียวกัน: การโจมตีส่งต่อไป
tr Aynı değer: saldırı bir sonrakine geçer
uk Та сама вартість: атака переходить далі
vi Cùng số: đòn tấn công được chuyển tiếp
zh 相同点数：进攻转给下家
hi वही अंक: हमला आगे बढ़ता है
hk 相同點數：進攻轉給下家
tw 相同點數：進攻轉給下家
hr Ista vrijednost: napad ide dalje
ms Nilai sama: serangan berpindah
lb Selwechte Wäert: den Ugrëff geet weider
""")

T("After each bout", """
af Ná elke rondte
ar بعد كل جولة
eu Txanda bakoitzaren ondoren
be Пасля кожнага раўнда
bg След всеки рунд
ca Després de cada ronda
cs Po každém kole
da Efter hver runde
nl Na elke ronde
et Pärast iga vooru
fo Eftir hvørt umfar
fi Jokaisen kierroksen jälkeen
fr Après chaque tour
de Nach jeder Runde
el Μετά από κάθε γύρο
he אחרי כל סיבוב
hu Minden kör után
is Eftir hverja umferð
id Setelah setiap ronde
it Dopo ogni turno
ja 各攻防のあと
ko 매 라운드가 끝나면
lv Pēc katras kārtas
lt Po kiekvieno turo
no Etter hver runde
pl Po każdej turze
pt Depois de cada rodada
ro După fiecare rundă
ru После каждого отбоя
sh Posle svake runde
sk Po každom kole
sl Po vsakem krogu
es Después de cada ronda
sv Efter varje runda
th หลังจบแต่ละรอบ
tr Her elden sonra
uk Після кожного відбою
vi Sau mỗi lượt
zh 每轮之后
hi हर दौर के बाद
hk 每輪之後
tw 每輪之後
hr Nakon svake runde
ms Selepas setiap pusingan
lb No all Ronn
""")

T("Everyone draws back up to six cards in turn, the defender last.", """
af Elkeen trek om die beurt terug tot ses kaarte, die verdediger laaste.
ar يسحب كل لاعب بدوره حتى تصبح معه ست أوراق، والمدافع أخيرًا.
eu Bakoitzak txandaka hartzen ditu kartak sei izan arte, defendatzaileak azkena.
be Усе па чарзе дабіраюць да шасці карт, той, хто адбіваўся, — апошнім.
bg Всеки по ред си изтегля до шест карти, защитаващият се – последен.
ca Cadascú roba per torns fins a tenir sis cartes, el defensor l'últim.
cs Každý si postupně dobere do šesti karet, obránce poslední.
da Alle trækker på skift op til seks kort, forsvareren sidst.
nl Iedereen vult om de beurt aan tot zes kaarten, de verdediger als laatste.
et Igaüks võtab kordamööda kuue kaardini juurde, kaitsja viimasena.
fo Øll taka í umfari upp aftur til seks kort, verjarin seinastur.
fi Jokainen nostaa vuorollaan kuuteen korttiin, puolustaja viimeisenä.
fr Chacun à son tour complète sa main à six cartes, le défenseur en dernier.
de Alle ziehen der Reihe nach auf sechs Karten nach, der Verteidiger zuletzt.
el Όλοι τραβούν με τη σειρά ώσπου να έχουν έξι φύλλα, ο αμυνόμενος τελευταίος.
he כל אחד בתורו משלים לשישה קלפים, המגן אחרון.
hu Sorban mindenki hat lapra húz fel, a védekező utolsóként.
is Allir draga á víxl upp í sex spil, verjandinn síðastur.
id Semua bergiliran mengambil kartu hingga enam, pemain yang bertahan terakhir.
it A turno, ognuno pesca fino ad avere sei carte, il difensore per ultimo.
ja 防御した人を最後に、順番に6枚になるまで補充します。
ko 모두 차례대로 카드를 6장까지 보충하며, 방어자가 마지막입니다.
lv Visi pēc kārtas papildina kārtis līdz sešām, aizsargātājs pēdējais.
lt Visi paeiliui prisitraukia iki šešių kortų, besiginantysis paskutinis.
no Alle trekker etter tur opp til seks kort, forsvareren sist.
pl Wszyscy po kolei dobierają do sześciu kart, broniący się na końcu.
pt Todos compram na sua vez até ter seis cartas, o defensor por último.
ro Fiecare trage pe rând până la șase cărți, apărătorul ultimul.
ru Все по очереди добирают до шести карт, отбивавшийся — последним.
sh Svi redom dopunjuju do šest karata, branilac poslednji.
sk Každý si postupne doberie do šiestich kariet, obranca posledný.
sl Vsi po vrsti dopolnijo do šest kart, branilec zadnji.
es Todos roban por turnos hasta tener seis cartas, el defensor el último.
sv Alla drar i tur och ordning upp till sex kort, försvararen sist.
th ทุกคนผลัดกันจั่วไพ่จนครบหกใบ ผู้ป้องกันจั่วเป็นคนสุดท้าย
tr Herkes sırayla altı karta tamamlar, savunan en son.
uk Усі по черзі добирають до шести карт, той, хто відбивався, — останнім.
vi Mọi người lần lượt rút cho đủ sáu lá, người phòng thủ rút sau cùng.
zh 大家依次补牌到六张，防守方最后补。
hi सभी बारी-बारी से छह पत्तों तक खींचते हैं, बचाव करने वाला सबसे आख़िर में।
hk 各人輪流補牌至六張，防守方最後補。
tw 大家依序補牌到六張，防守方最後補。
hr Svi redom dopunjuju do šest karata, branitelj posljednji.
ms Semua orang bergilir mencabut hingga enam kad, pemain yang bertahan terakhir.
lb All zéien der Rei no bis op sechs Kaarten no, de Verdeedeger als Leschten.
""")

T("The players draw one card at a time in turn, the defender last, until everyone has six.", """
af Die spelers trek om die beurt een kaart op 'n slag, die verdediger laaste, totdat elkeen ses het.
ar يسحب اللاعبون بالدور ورقة واحدة في كل مرة، والمدافع أخيرًا، حتى يملك الجميع ست أوراق.
eu Jokalariek karta bana hartzen dute txandaka, defendatzaileak azkena, denek sei izan arte.
be Гульцы па чарзе дабіраюць па адной карце, той, хто адбіваўся, — апошнім, пакуль у кожнага не будзе шэсць.
bg Играчите теглят по ред по една карта, защитаващият се – последен, докато всеки има шест.
ca Els jugadors roben una carta cada vegada per torns, el defensor l'últim, fins que tothom en té sis.
cs Hráči si postupně dobírají po jedné kartě, obránce poslední, dokud nemá každý šest.
da Spillerne trækker på skift ét kort ad gangen, forsvareren sidst, indtil alle har seks.
nl De spelers nemen om de beurt één kaart tegelijk, de verdediger als laatste, tot iedereen er zes heeft.
et Mängijad võtavad kordamööda ühe kaardi korraga, kaitsja viimasena, kuni kõigil on kuus.
fo Spælararnir taka eitt kort í senn í umfari, verjarin seinastur, til øll hava seks.
fi Pelaajat nostavat vuorotellen yhden kortin kerrallaan, puolustaja viimeisenä, kunnes kaikilla on kuusi.
fr Les joueurs piochent une carte à la fois à tour de rôle, le défenseur en dernier, jusqu'à ce que chacun en ait six.
de Die Spieler ziehen der Reihe nach je eine Karte, der Verteidiger zuletzt, bis alle sechs haben.
el Οι παίκτες τραβούν ένα φύλλο τη φορά με τη σειρά, ο αμυνόμενος τελευταίος, ώσπου όλοι να έχουν έξι.
he השחקנים מושכים בתורם קלף אחד בכל פעם, המגן אחרון, עד שלכל אחד יש שישה.
hu A játékosok sorban egyesével húznak, a védekező utolsóként, amíg mindenkinek hat lapja nem lesz.
is Leikmenn draga eitt spil í einu á víxl, verjandinn síðastur, þar til allir eru með sex.
id Para pemain bergiliran mengambil satu kartu setiap kali, pemain yang bertahan terakhir, hingga semua punya enam.
it A turno i giocatori pescano una carta alla volta, il difensore per ultimo, finché tutti ne hanno sei.
ja 防御した人を最後に、全員が6枚になるまで順番に1枚ずつ引きます。
ko 방어자를 마지막으로, 모두 6장이 될 때까지 차례대로 한 장씩 뽑습니다.
lv Spēlētāji pēc kārtas ņem pa vienai kārtij, aizsargātājs pēdējais, līdz visiem ir sešas.
lt Žaidėjai paeiliui traukia po vieną kortą, besiginantysis paskutinis, kol visi turi po šešias.
no Spillerne trekker ett kort om gangen etter tur, forsvareren sist, til alle har seks.
pl Gracze po kolei dobierają po jednej karcie, broniący się na końcu, aż każdy ma sześć.
pt Os jogadores compram uma carta de cada vez, em turnos, o defensor por último, até todos terem seis.
ro Jucătorii trag pe rând câte o carte, apărătorul ultimul, până când toți au șase.
ru Игроки по очереди берут по одной карте, отбивавшийся — последним, пока у всех не будет по шесть.
sh Igrači redom vuku po jednu kartu, branilac poslednji, dok svi ne budu imali šest.
sk Hráči si postupne doberajú po jednej karte, obranca posledný, kým nemá každý šesť.
sl Igralci po vrsti vlečejo po eno karto, branilec zadnji, dokler nima vsak šest.
es Los jugadores roban una carta cada vez por turnos, el defensor el último, hasta que todos tienen seis.
sv Spelarna drar ett kort i taget i tur och ordning, försvararen sist, tills alla har sex.
th ผู้เล่นผลัดกันจั่วทีละใบ ผู้ป้องกันจั่วเป็นคนสุดท้าย จนทุกคนมีหกใบ
tr Oyuncular sırayla birer kart çeker, savunan en son, herkesin altı kartı olana dek.
uk Гравці по черзі беруть по одній карті, той, хто відбивався, — останнім, доки в усіх не буде по шість.
vi Người chơi lần lượt rút từng lá một, người phòng thủ sau cùng, cho đến khi ai cũng có sáu lá.
zh 玩家依次每次摸一张，防守方最后，直到每人都有六张。
hi खिलाड़ी बारी-बारी से एक-एक पत्ता खींचते हैं, बचाव करने वाला सबसे आख़िर में, जब तक सबके पास छह न हो जाएँ।
hk 玩家輪流每次摸一張，防守方最後，直至每人都有六張。
tw 玩家依序每次摸一張，防守方最後，直到每人都有六張。
hr Igrači redom vuku po jednu kartu, branitelj posljednji, dok svi ne budu imali šest.
ms Pemain bergilir mencabut satu kad setiap kali, pemain yang bertahan terakhir, hingga semua ada enam.
lb D'Spiller zéien der Rei no all eng Kaart, de Verdeedeger als Leschten, bis jidderee sechs huet.
""")

T("When the draw pile is empty, a player who runs out of cards leaves the game.", """
af Wanneer die trekstapel leeg is, verlaat 'n speler wie se kaarte op is, die spel.
ar عندما تفرغ كومة السحب، يغادر اللعبة كل لاعب تنفد أوراقه.
eu Hartzeko pila hutsik dagoenean, kartarik gabe geratzen den jokalariak jokoa uzten du.
be Калі калода скончылася, гулец, у якога не засталося карт, выходзіць з гульні.
bg Когато тестето за теглене свърши, играч без карти излиза от играта.
ca Quan el munt per robar s'acaba, el jugador que es queda sense cartes surt de la partida.
cs Když dojde balíček na dobírání, hráč, kterému dojdou karty, ze hry odchází.
da Når trækbunken er tom, forlader en spiller uden kort spillet.
nl Als de trekstapel op is, verlaat een speler zonder kaarten het spel.
et Kui võtmispakk on tühi, lahkub mängust mängija, kelle kaardid otsa saavad.
fo Tá ið trekkibunkin er tómur, fer ein spælari, sum ikki hevur fleiri kort, úr spælinum.
fi Kun nostopakka on tyhjä, pelaaja, jonka kortit loppuvat, poistuu pelistä.
fr Quand la pioche est vide, un joueur qui n'a plus de cartes quitte la partie.
de Ist der Stapel leer, scheidet ein Spieler ohne Karten aus dem Spiel aus.
el Όταν η τράπουλα αδειάσει, όποιος μείνει χωρίς φύλλα βγαίνει από το παιχνίδι.
he כשערימת המשיכה ריקה, שחקן שנגמרו לו הקלפים יוצא מהמשחק.
hu Ha a húzópakli elfogyott, az a játékos, akinek elfogynak a lapjai, kiesik a játékból.
is Þegar dragbunkinn er tómur fer leikmaður sem klárar spilin sín úr leik.
id Jika tumpukan ambil habis, pemain yang kehabisan kartu keluar dari permainan.
it Quando il mazzo da pescare è finito, chi resta senza carte esce dalla partita.
ja 山札がなくなったあと、手札がなくなったプレイヤーはゲームから抜けます。
ko 뽑을 더미가 비었을 때 카드가 떨어진 플레이어는 게임에서 빠집니다.
lv Kad ņemamā kava ir tukša, spēlētājs, kuram beidzas kārtis, iziet no spēles.
lt Kai traukiamos kaladės nebelieka, žaidėjas, kuriam baigiasi kortos, palieka žaidimą.
no Når trekkbunken er tom, forlater en spiller som går tom for kort, spillet.
pl Gdy stos do dobierania jest pusty, gracz, któremu skończą się karty, odpada z gry.
pt Quando o monte de compra acaba, o jogador que fica sem cartas sai do jogo.
ro Când pachetul de tras s-a terminat, jucătorul care rămâne fără cărți iese din joc.
ru Когда колода кончилась, игрок, у которого не осталось карт, выходит из игры.
sh Kada se špil za vučenje isprazni, igrač kome nestane karata izlazi iz igre.
sk Keď sa balíček na doberanie minie, hráč, ktorému sa minú karty, odchádza z hry.
sl Ko je kupček za vlečenje prazen, igralec, ki mu zmanjka kart, zapusti igro.
es Cuando el mazo de robo se acaba, el jugador que se queda sin cartas sale de la partida.
sv När draghögen är tom lämnar en spelare som får slut på kort spelet.
th เมื่อกองจั่วหมดแล้ว ผู้เล่นที่ไพ่หมดมือจะออกจากเกม
tr Çekme destesi bittiğinde, kartı biten oyuncu oyundan çıkar.
uk Коли колода скінчилася, гравець, у якого не залишилося карт, виходить із гри.
vi Khi chồng bài rút đã hết, người chơi hết bài sẽ rời ván.
zh 摸牌堆摸完后，手牌出完的玩家退出本局。
hi जब खींचने वाली गड्डी ख़त्म हो जाती है, तो जिस खिलाड़ी के पत्ते ख़त्म हो जाते हैं, वह खेल से बाहर हो जाता है।
hk 摸牌堆摸完後，手牌出完的玩家退出今局。
tw 摸牌堆摸完後，手牌出完的玩家退出本局。
hr Kad se špil za vučenje isprazni, igrač kojem nestane karata izlazi iz igre.
ms Apabila longgokan cabutan habis, pemain yang kehabisan kad keluar dari permainan.
lb Wann de Stapel eidel ass, scheet e Spiller ouni Kaarten aus dem Spill aus.
""")

T("After a lost game, the player after the loser attacks first.", """
af Ná 'n verlore spel val die speler ná die verloorder eerste aan.
ar بعد لعبة خاسرة، يهاجم أولًا اللاعب الذي يلي الخاسر.
eu Galdutako partidaren ondoren, galtzailearen ondorengoak erasotzen du lehenik.
be Пасля прайгранай гульні першым ходзіць наступны пасля таго, хто прайграў.
bg След загубена игра пръв атакува играчът след загубилия.
ca Després d'una derrota, ataca primer el jugador que va després del perdedor.
cs Po prohrané hře útočí první hráč po poraženém.
da Efter et tabt spil angriber spilleren efter taberen først.
nl Na een verloren spel valt de speler na de verliezer als eerste aan.
et Pärast kaotatud mängu ründab esimesena kaotajale järgnev mängija.
fo Eftir eitt tapt spæl leypur spælarin eftir tapsmannin á fyrst.
fi Hävityn pelin jälkeen ensimmäisenä hyökkää häviäjää seuraava pelaaja.
fr Après une défaite, le joueur après le perdant attaque en premier.
de Nach einer Niederlage greift der Spieler nach dem Verlierer zuerst an.
el Μετά από ήττα, πρώτος επιτίθεται ο παίκτης μετά τον χαμένο.
he אחרי הפסד, השחקן שאחרי המפסיד תוקף ראשון.
hu Vesztes játszma után a vesztes utáni játékos támad először.
is Eftir tapaðan leik sækir leikmaðurinn á eftir taparanum fyrstur.
id Setelah kalah, pemain setelah yang kalah menyerang lebih dulu.
it Dopo una sconfitta, attacca per primo il giocatore dopo il perdente.
ja 負けた次のゲームでは、負けた人の次の人が最初に攻撃します。
ko 게임에서 진 뒤에는 패자의 다음 사람이 먼저 공격합니다.
lv Pēc zaudētas spēles pirmais uzbrūk spēlētājs pēc zaudētāja.
lt Po pralaimėto žaidimo pirmas puola žaidėjas po pralaimėjusiojo.
no Etter et tapt spill angriper spilleren etter taperen først.
pl Po przegranej grze pierwszy atakuje gracz po przegranym.
pt Depois de uma derrota, o jogador depois do perdedor ataca primeiro.
ro După un joc pierdut, atacă primul jucătorul de după cel care a pierdut.
ru После проигрыша первым ходит игрок, следующий за проигравшим.
sh Posle izgubljene igre prvi napada igrač posle gubitnika.
sk Po prehranej hre útočí prvý hráč po porazenom.
sl Po izgubljeni igri prvi napade igralec za poražencem.
es Tras una derrota, ataca primero el jugador que va después del perdedor.
sv Efter ett förlorat spel anfaller spelaren efter förloraren först.
th หลังแพ้ ผู้เล่นถัดจากผู้แพ้จะโจมตีก่อน
tr Kaybedilen oyundan sonra ilk saldırıyı kaybedenden sonraki oyuncu yapar.
uk Після програшу першим ходить гравець, наступний за тим, хто програв.
vi Sau ván thua, người ngồi sau người thua tấn công trước.
zh 输局后，输家的下家先进攻。
hi हारे हुए खेल के बाद, हारने वाले के बाद वाला खिलाड़ी पहले हमला करता है।
hk 輸局後，輸家的下家先進攻。
tw 輸局後，輸家的下家先進攻。
hr Nakon izgubljene igre prvi napada igrač nakon gubitnika.
ms Selepas kalah, pemain selepas yang kalah menyerang dahulu.
lb No engem verluerene Spill gräift de Spiller nom Verléierer als Éischten un.
""")

T("After a lost game, the loser defends first.", """
af Ná 'n verlore spel verdedig die verloorder eerste.
ar بعد لعبة خاسرة، يدافع الخاسر أولًا.
eu Galdutako partidaren ondoren, galtzaileak defendatzen du lehenik.
be Пасля прайгранай гульні той, хто прайграў, першым адбіваецца.
bg След загубена игра загубилият се защитава пръв.
ca Després d'una derrota, el perdedor es defensa primer.
cs Po prohrané hře se poražený brání první.
da Efter et tabt spil forsvarer taberen sig først.
nl Na een verloren spel verdedigt de verliezer als eerste.
et Pärast kaotatud mängu kaitseb esimesena kaotaja.
fo Eftir eitt tapt spæl verjir tapsmaðurin seg fyrst.
fi Hävityn pelin jälkeen häviäjä puolustaa ensimmäisenä.
fr Après une défaite, le perdant défend en premier.
de Nach einer Niederlage verteidigt der Verlierer zuerst.
el Μετά από ήττα, ο χαμένος αμύνεται πρώτος.
he אחרי הפסד, המפסיד מתגונן ראשון.
hu Vesztes játszma után a vesztes védekezik először.
is Eftir tapaðan leik ver taparinn sig fyrstur.
id Setelah kalah, pemain yang kalah bertahan lebih dulu.
it Dopo una sconfitta, il perdente difende per primo.
ja 負けた次のゲームでは、負けた人が最初に防御します。
ko 게임에서 진 뒤에는 패자가 먼저 방어합니다.
lv Pēc zaudētas spēles zaudētājs pirmais aizsargājas.
lt Po pralaimėto žaidimo pralaimėjęs ginasi pirmas.
no Etter et tapt spill forsvarer taperen seg først.
pl Po przegranej grze przegrany broni się pierwszy.
pt Depois de uma derrota, o perdedor defende primeiro.
ro După un joc pierdut, cel care a pierdut se apără primul.
ru После проигрыша проигравший отбивается первым.
sh Posle izgubljene igre gubitnik se prvi brani.
sk Po prehranej hre sa porazený bráni prvý.
sl Po izgubljeni igri se poraženec prvi brani.
es Tras una derrota, el perdedor defiende primero.
sv Efter ett förlorat spel försvarar sig förloraren först.
th หลังแพ้ ผู้แพ้จะเป็นผู้ป้องกันก่อน
tr Kaybedilen oyundan sonra ilk savunan kaybeden olur.
uk Після програшу той, хто програв, відбивається першим.
vi Sau ván thua, người thua phòng thủ trước.
zh 输局后，输家先防守。
hi हारे हुए खेल के बाद, हारने वाला पहले बचाव करता है।
hk 輸局後，輸家先防守。
tw 輸局後，輸家先防守。
hr Nakon izgubljene igre gubitnik se prvi brani.
ms Selepas kalah, pemain yang kalah bertahan dahulu.
lb No engem verluerene Spill verdeedegt de Verléierer sech als Éischten.
""")

T("Playing", """
af Speel
ar اللعب
eu Jokatzea
be Кіраванне
bg Управление
ca Controls
cs Ovládání
da Betjening
nl Bediening
et Juhtimine
fo Stýring
fi Ohjaus
fr Commandes
de Bedienung
el Χειρισμός
he שליטה
hu Irányítás
is Stjórnun
id Kontrol
it Comandi
ja 操作
ko 조작
lv Vadība
lt Valdymas
no Styring
pl Sterowanie
pt Controles
ro Comenzi
ru Управление
sh Upravljanje
sk Ovládanie
sl Upravljanje
es Controles
sv Styrning
th การควบคุม
tr Kontroller
uk Керування
vi Điều khiển
zh 操作
hi नियंत्रण
hk 操作
tw 操作
hr Upravljanje
ms Kawalan
lb Bedéngung
""")

T("Drag a card above the line, or click it twice, to play it.", """
af Sleep 'n kaart bo die lyn, of klik twee keer daarop, om dit te speel.
ar اسحب ورقة فوق الخط، أو انقر عليها مرتين، لتلعبها.
eu Karta bat jokatzeko, arrastatu marraren gainera edo egin klik bi aldiz haren gainean.
be Каб пахадзіць, перацягніце карту вышэй за лінію або націсніце на яе двойчы.
bg Плъзнете карта над линията или щракнете два пъти върху нея, за да я изиграете.
ca Arrossega una carta per sobre de la línia, o fes-hi clic dues vegades, per jugar-la.
cs Kartu zahraješ tak, že ji přetáhneš nad čáru nebo na ni dvakrát klikneš.
da Træk et kort op over linjen, eller klik på det to gange, for at spille det.
nl Sleep een kaart boven de lijn of klik er twee keer op om hem te spelen.
et Kaardi mängimiseks lohista see joonest kõrgemale või klõpsa sellel kaks korda.
fo Drag eitt kort upp um strikuna, ella klikk tvær ferðir á tað, fyri at spæla tað.
fi Pelaa kortti vetämällä se viivan yläpuolelle tai napsauttamalla sitä kahdesti.
fr Fais glisser une carte au-dessus de la ligne, ou clique deux fois dessus, pour la jouer.
de Ziehe eine Karte über die Linie oder klicke sie zweimal an, um sie zu spielen.
el Σύρε ένα φύλλο πάνω από τη γραμμή ή κάνε κλικ σε αυτό δύο φορές για να το παίξεις.
he גרור קלף אל מעל לקו, או לחץ עליו פעמיים, כדי לשחק אותו.
hu Egy lap kijátszásához húzd a vonal fölé, vagy kattints rá kétszer.
is Dragðu spil upp fyrir línuna, eða smelltu tvisvar á það, til að spila því.
id Seret kartu ke atas garis, atau klik dua kali, untuk memainkannya.
it Trascina una carta sopra la linea, o cliccala due volte, per giocarla.
ja カードを線より上へドラッグするか、2回クリックすると出せます。
ko 카드를 선 위로 끌어 놓거나 두 번 클릭하면 냅니다.
lv Lai izspēlētu kārti, velc to virs līnijas vai noklikšķini uz tās divreiz.
lt Norėdami sužaisti kortą, nuvilkite ją virš linijos arba spustelėkite ją du kartus.
no Dra et kort over streken, eller klikk på det to ganger, for å spille det.
pl Przeciągnij kartę nad linię lub kliknij ją dwa razy, aby ją zagrać.
pt Arraste uma carta para cima da linha, ou clique nela duas vezes, para jogá-la.
ro Trage o carte deasupra liniei sau dă clic de două ori pe ea ca s-o joci.
ru Чтобы сходить, перетащите карту выше линии или щёлкните по ней дважды.
sh Prevuci kartu iznad linije ili klikni na nju dvaput da je odigraš.
sk Kartu zahráš tak, že ju potiahneš nad čiaru alebo na ňu dvakrát klikneš.
sl Povleci karto nad črto ali jo dvakrat klikni, da jo odigraš.
es Arrastra una carta por encima de la línea, o haz clic en ella dos veces, para jugarla.
sv Dra ett kort ovanför linjen, eller klicka på det två gånger, för att spela det.
th ลากไพ่ขึ้นเหนือเส้น หรือคลิกสองครั้ง เพื่อลงไพ่
tr Bir kartı oynamak için çizginin üstüne sürükle ya da ona iki kez tıkla.
uk Щоб зробити хід, перетягніть карту вище лінії або клацніть по ній двічі.
vi Kéo lá bài lên trên vạch, hoặc nhấp vào nó hai lần, để đánh.
zh 把牌拖到线的上方，或点击两次，即可出牌。
hi पत्ता चलने के लिए उसे रेखा के ऊपर खींचें, या उस पर दो बार क्लिक करें।
hk 將牌拖到線的上方，或按兩下，便可出牌。
tw 把牌拖到線的上方，或點按兩次，即可出牌。
hr Povuci kartu iznad crte ili klikni na nju dvaput da je odigraš.
ms Seret kad ke atas garisan, atau klik dua kali, untuk memainkannya.
lb Zéi eng Kaart iwwer d'Linn oder klick zweemol drop, fir se ze spillen.
""")

T("Keyboard: Left and Right choose a card, Return plays it, Tab chooses the attack card to beat, T transfers, Space takes or passes, Backspace undoes.", """
af Sleutelbord: Links en Regs kies 'n kaart, Enter speel dit, Tab kies die aanvalskaart om te klop, T gee aan, Spasie vat op of pas, Backspace ontdoen.
ar لوحة المفاتيح: اليسار واليمين لاختيار ورقة، Enter للعبها، Tab لاختيار ورقة الهجوم التي ستضربها، T للتحويل، المسافة للأخذ أو التمرير، Backspace للتراجع.
eu Teklatua: Ezkerra eta Eskuina karta bat aukeratzeko, Sartu jokatzeko, Tab gainditu beharreko eraso-karta aukeratzeko, T transferitzeko, Zuriunea hartzeko edo pasatzeko, Atzera-tekla desegiteko.
be Клавіятура: Улева і Управа выбіраюць карту, Enter ходзіць ёю, Tab выбірае карту атакі, якую біць, T пераводзіць, Прабел — «узяць» або пас, Backspace адмяняе ход.
bg Клавиатура: Наляво и Надясно избират карта, Enter я изиграва, Tab избира картата за атака, която да биете, T прехвърля, Интервал взема или казва пас, Backspace отменя.
ca Teclat: Esquerra i Dreta trien una carta, Retorn la juga, Tab tria la carta d'atac que vols guanyar, T transfereix, Espai agafa o passa, Retrocés desfà.
cs Klávesnice: Vlevo a Vpravo vybírají kartu, Enter ji zahraje, Tab vybere útočnou kartu k přebití, T přehodí, Mezerník bere nebo pasuje, Backspace vrátí tah.
da Tastatur: Venstre og Højre vælger et kort, Enter spiller det, Tab vælger angrebskortet, der skal stikkes, T sender videre, Mellemrum tager eller melder pas, Backspace fortryder.
nl Toetsenbord: Links en Rechts kiezen een kaart, Enter speelt hem, Tab kiest de aanvalskaart die je slaat, T schuift door, Spatie pakt of past, Backspace maakt ongedaan.
et Klaviatuur: Vasak ja Parem valivad kaardi, Enter mängib selle, Tab valib ründekaardi, mida üle lüüa, T annab edasi, Tühik võtab või passib, Backspace võtab tagasi.
fo Knappaborð: Vinstru og Høgru velja eitt kort, Enter spælir tað, Tab velur álopskortið, sum skal verjast, T sendir víðari, Millumrúm tekur ella sigur pass, Backspace angrar.
fi Näppäimistö: Vasen ja Oikea valitsevat kortin, Enter pelaa sen, Tab valitsee kaadettavan hyökkäyskortin, T siirtää, Välilyönti ottaa tai passaa, Askelpalautin kumoaa.
fr Clavier : Gauche et Droite choisissent une carte, Entrée la joue, Tab choisit la carte d'attaque à battre, T transfère, Espace prend ou passe, Retour arrière annule.
de Tastatur: Links und Rechts wählen eine Karte, Eingabe spielt sie, Tab wählt die Angriffskarte zum Schlagen, T schiebt weiter, Leertaste nimmt auf oder passt, Rücktaste macht rückgängig.
el Πληκτρολόγιο: Αριστερά και Δεξιά διαλέγουν φύλλο, Enter το παίζει, Tab διαλέγει το φύλλο επίθεσης που θα κόψεις, T μεταβιβάζει, Διάστημα παίρνει ή λέει πάσο, Backspace αναιρεί.
he מקלדת: שמאלה וימינה בוחרים קלף, Enter משחק אותו, Tab בוחר את קלף ההתקפה שיש להכות, T מעביר, רווח לוקח או אומר פס, Backspace מבטל מהלך.
hu Billentyűzet: Balra és Jobbra lapot választ, Enter kijátssza, Tab kiválasztja az ütendő támadó lapot, T áttol, Szóköz felvesz vagy passzol, Backspace visszavon.
is Lyklaborð: Vinstri og Hægri velja spil, Enter spilar því, Tab velur sóknarspilið sem á að taka, T sendir áfram, Bilslá tekur upp eða segir pass, Backspace afturkallar.
id Keyboard: Kiri dan Kanan memilih kartu, Enter memainkannya, Tab memilih kartu serangan yang akan dikalahkan, T mengoper, Spasi mengambil atau lewat, Backspace mengurungkan.
it Tastiera: Sinistra e Destra scelgono una carta, Invio la gioca, Tab sceglie la carta d'attacco da battere, T passa l'attacco, Spazio prende o passa, Backspace annulla.
ja キーボード：左右キーでカードを選ぶ、Enterで出す、Tabで防ぐ攻撃カードを選ぶ、Tでパス回し、スペースで取る・パス、Backspaceで一手戻す。
ko 키보드: 왼쪽/오른쪽으로 카드 선택, Enter로 내기, Tab으로 막을 공격 카드 선택, T로 넘기기, 스페이스로 가져가기 또는 패스, Backspace로 되돌리기.
lv Tastatūra: Pa kreisi un Pa labi izvēlas kārti, Enter to izspēlē, Tab izvēlas uzbrukuma kārti, ko nosist, T pārsūta, Atstarpe ņem vai saka garām, Backspace atsauc.
lt Klaviatūra: Kairėn ir Dešinėn pasirenka kortą, Enter ją sužaidžia, Tab pasirenka puolimo kortą, kurią mušti, T permeta, Tarpas ima arba sako pas, Backspace atšaukia.
no Tastatur: Venstre og Høyre velger et kort, Enter spiller det, Tab velger angrepskortet som skal stikkes, T sender videre, Mellomrom tar eller melder pass, Backspace angrer.
pl Klawiatura: W lewo i W prawo wybierają kartę, Enter ją zagrywa, Tab wybiera kartę ataku do pobicia, T przekłada, Spacja bierze lub pasuje, Backspace cofa.
pt Teclado: Esquerda e Direita escolhem uma carta, Enter a joga, Tab escolhe a carta de ataque a cobrir, T transfere, Espaço pega ou passa, Backspace desfaz.
ro Tastatură: Stânga și Dreapta aleg o carte, Enter o joacă, Tab alege cartea de atac de bătut, T transferă, Spațiu ia sau spune pas, Backspace anulează.
ru Клавиатура: Влево и Вправо выбирают карту, Enter ходит ею, Tab выбирает карту атаки, которую бить, T переводит, Пробел — «беру» или пас, Backspace отменяет ход.
sh Tastatura: Levo i Desno biraju kartu, Enter je igra, Tab bira kartu napada koju odbijaš, T prebacuje, Razmak uzima ili kaže dalje, Backspace poništava.
sk Klávesnica: Vľavo a Vpravo vyberajú kartu, Enter ju zahrá, Tab vyberie útočnú kartu na prebitie, T prehodí, Medzerník berie alebo pasuje, Backspace vráti ťah.
sl Tipkovnica: Levo in Desno izbereta karto, Enter jo odigra, Tab izbere karto napada, ki jo pobiješ, T prenese, Preslednica vzame ali reče naprej, Backspace razveljavi.
es Teclado: Izquierda y Derecha eligen una carta, Intro la juega, Tab elige la carta de ataque que vas a cubrir, T transfiere, Espacio recoge o pasa, Retroceso deshace.
sv Tangentbord: Vänster och Höger väljer ett kort, Retur spelar det, Tab väljer anfallskortet att sticka, T skickar vidare, Mellanslag tar eller passar, Backsteg ångrar.
th แป้นพิมพ์: ซ้ายและขวาเลือกไพ่, Enter ลงไพ่, Tab เลือกไพ่โจมตีที่จะป้องกัน, T โยนต่อ, Space รับไพ่หรือผ่าน, Backspace ย้อนกลับ
tr Klavye: Sol ve Sağ kart seçer, Enter onu oynar, Tab kesilecek saldırı kartını seçer, T aktarır, Boşluk alır ya da pas der, Backspace geri alır.
uk Клавіатура: Ліворуч і Праворуч вибирають карту, Enter ходить нею, Tab вибирає карту атаки, яку бити, T переводить, Пробіл — «беру» або пас, Backspace скасовує хід.
vi Bàn phím: Trái và Phải chọn lá bài, Enter đánh lá đó, Tab chọn lá tấn công cần chặn, T chuyển bài, Space nhận bài hoặc bỏ lượt, Backspace hoàn tác.
zh 键盘：左右键选牌，回车键出牌，Tab 键选择要压的进攻牌，T 键转移，空格键收牌或过，退格键悔牌。
hi कीबोर्ड: बायाँ और दायाँ पत्ता चुनते हैं, Enter उसे चलता है, Tab काटने के लिए हमले का पत्ता चुनता है, T आगे बढ़ाता है, Space पत्ते उठाता है या पास करता है, Backspace पूर्ववत करता है।
hk 鍵盤：左右鍵揀牌，Enter 鍵出牌，Tab 鍵揀要壓的進攻牌，T 鍵轉移，空白鍵收牌或過，Backspace 鍵悔牌。
tw 鍵盤：左右鍵選牌，Enter 鍵出牌，Tab 鍵選擇要壓的進攻牌，T 鍵轉移，空白鍵收牌或過，Backspace 鍵悔牌。
hr Tipkovnica: Lijevo i Desno biraju kartu, Enter je igra, Tab bira kartu napada koju odbijaš, T prebacuje, Razmaknica uzima ili kaže dalje, Backspace poništava.
ms Papan kekunci: Kiri dan Kanan memilih kad, Enter memainkannya, Tab memilih kad serangan untuk dikalahkan, T memindahkan, Space mengambil atau lepas, Backspace buat asal.
lb Tastatur: Lénks a Riets wielen eng Kaart, Enter spillt se, Tab wielt d'Ugrëffskaart fir ze schloen, T gëtt weider, Espace hëlt oder passt, Backspace mécht réckgängeg.
""")

T("When you cannot play, you pass or take automatically.", """
af Wanneer jy nie kan speel nie, pas jy of vat jy outomaties op.
ar عندما لا يمكنك اللعب، تمرر أو تأخذ تلقائيًا.
eu Ezin duzunean jokatu, automatikoki pasatzen edo hartzen duzu.
be Калі хадзіць няма чым, пас або «узяць» адбываецца аўтаматычна.
bg Когато не можете да играете, автоматично казвате пас или вземате.
ca Quan no pots jugar, passes o agafes automàticament.
cs Když nemůžeš hrát, pasuješ nebo bereš automaticky.
da Når du ikke kan spille, melder du pas eller tager automatisk.
nl Als je niet kunt spelen, pas of pak je automatisch.
et Kui sa ei saa käia, passid või võtad automaatselt.
fo Tá ið tú ikki kanst spæla, sigur tú pass ella tekur sjálvvirkið.
fi Kun et voi pelata, passaat tai otat automaattisesti.
fr Quand tu ne peux pas jouer, tu passes ou tu prends automatiquement.
de Kannst du nicht spielen, passt du oder nimmst automatisch auf.
el Όταν δεν μπορείς να παίξεις, λες πάσο ή παίρνεις αυτόματα.
he כשאינך יכול לשחק, אתה אומר פס או לוקח אוטומטית.
hu Ha nem tudsz lépni, automatikusan passzolsz vagy felveszel.
is Þegar þú getur ekki spilað segirðu pass eða tekur upp sjálfkrafa.
id Jika tidak bisa bermain, kamu otomatis lewat atau mengambil.
it Quando non puoi giocare, passi o prendi in automatico.
ja 出せるカードがないときは、自動でパスするか取ります。
ko 낼 카드가 없으면 자동으로 패스하거나 가져갑니다.
lv Kad nevari izspēlēt, tu automātiski saki garām vai ņem.
lt Kai negalite žaisti, automatiškai sakote pas arba imate.
no Når du ikke kan spille, melder du pass eller tar automatisk.
pl Gdy nie możesz zagrać, pasujesz lub bierzesz automatycznie.
pt Quando você não pode jogar, passa ou pega automaticamente.
ro Când nu poți juca, spui pas sau iei automat.
ru Если ходить нечем, пас или «беру» происходит автоматически.
sh Kada ne možeš da igraš, automatski kažeš dalje ili uzimaš.
sk Keď nemôžeš hrať, automaticky pasuješ alebo berieš.
sl Ko ne moreš igrati, samodejno rečeš naprej ali vzameš.
es Cuando no puedes jugar, pasas o recoges automáticamente.
sv När du inte kan spela passar eller tar du automatiskt.
th เมื่อคุณไม่มีไพ่ลง ระบบจะผ่านหรือรับไพ่ให้อัตโนมัติ
tr Oynayamadığında otomatik olarak pas dersin ya da alırsın.
uk Якщо ходити нічим, пас або «беру» відбувається автоматично.
vi Khi bạn không thể đánh, bạn sẽ tự động bỏ lượt hoặc nhận bài.
zh 无法出牌时，会自动过或收牌。
hi जब आप चल नहीं सकते, तो आप अपने आप पास करते हैं या पत्ते उठाते हैं।
hk 無法出牌時，會自動過或收牌。
tw 無法出牌時，會自動過或收牌。
hr Kad ne možeš igrati, automatski kažeš dalje ili uzimaš.
ms Apabila anda tidak dapat bermain, anda lepas atau mengambil secara automatik.
lb Kanns du net spillen, passs du oder hëls automatesch.
""")

# ---- what the player is told when saving fails --------------------------------------------------

T("The saved game could not be read; a new game was dealt.", """
af Die gestoorde spel kon nie gelees word nie; 'n nuwe spel is uitgedeel.
ar تعذرت قراءة اللعبة المحفوظة؛ تم توزيع لعبة جديدة.
eu Ezin izan da gordetako partida irakurri; partida berri bat banatu da.
be Не ўдалося прачытаць захаваную гульню; раздадзена новая.
bg Запазената игра не можа да бъде прочетена; раздадена е нова игра.
ca No s'ha pogut llegir la partida desada; s'ha repartit una partida nova.
cs Uloženou hru se nepodařilo přečíst; byla rozdána nová hra.
da Det gemte spil kunne ikke læses; et nyt spil er givet.
nl Het opgeslagen spel kon niet worden gelezen; er is een nieuw spel gedeeld.
et Salvestatud mängu ei õnnestunud lugeda; jagati uus mäng.
fo Goymda spælið kundi ikki lesast; eitt nýtt spæl er býtt.
fi Tallennettua peliä ei voitu lukea; uusi peli jaettiin.
fr La partie sauvegardée n'a pas pu être lue ; une nouvelle partie a été distribuée.
de Das gespeicherte Spiel war nicht lesbar; ein neues Spiel wurde gegeben.
el Το αποθηκευμένο παιχνίδι δεν διαβάστηκε· μοιράστηκε νέο παιχνίδι.
he לא ניתן היה לקרוא את המשחק השמור; חולק משחק חדש.
hu A mentett játszmát nem sikerült beolvasni; új játszmát osztottunk.
is Ekki tókst að lesa vistaða leikinn; nýr leikur var gefinn.
id Permainan yang disimpan tidak dapat dibaca; permainan baru telah dibagikan.
it Impossibile leggere la partita salvata; è stata distribuita una nuova partita.
ja 保存したゲームを読み込めなかったため、新しいゲームを配りました。
ko 저장된 게임을 읽을 수 없어 새 게임을 나눴습니다.
lv Saglabāto spēli neizdevās nolasīt; ir izdalīta jauna spēle.
lt Išsaugoto žaidimo nepavyko perskaityti; išdalytas naujas žaidimas.
no Det lagrede spillet kunne ikke leses; et nytt spill er delt ut.
pl Nie udało się odczytać zapisanej gry; rozdano nową grę.
pt Não foi possível ler o jogo salvo; um novo jogo foi distribuído.
ro Jocul salvat nu a putut fi citit; s-a împărțit un joc nou.
ru Не удалось прочитать сохранённую игру; сдана новая игра.
sh Sačuvana igra nije mogla da se pročita; podeljena je nova igra.
sk Uloženú hru sa nepodarilo prečítať; rozdala sa nová hra.
sl Shranjene igre ni bilo mogoče prebrati; razdeljena je nova igra.
es No se pudo leer la partida guardada; se ha repartido una partida nueva.
sv Det sparade spelet kunde inte läsas; ett nytt spel har delats ut.
th อ่านเกมที่บันทึกไว้ไม่ได้ จึงแจกไพ่เกมใหม่แล้ว
tr Kayıtlı oyun okunamadı; yeni bir oyun dağıtıldı.
uk Не вдалося прочитати збережену гру; роздано нову гру.
vi Không đọc được ván đã lưu; đã chia một ván mới.
zh 无法读取已保存的游戏；已发牌开始新的一局。
hi सहेजा गया खेल पढ़ा नहीं जा सका; नया खेल बाँटा गया।
hk 無法讀取已儲存的遊戲；已派牌開始新的一局。
tw 無法讀取已儲存的遊戲；已發牌開始新的一局。
hr Spremljenu igru nije bilo moguće pročitati; podijeljena je nova igra.
ms Permainan yang disimpan tidak dapat dibaca; permainan baharu telah diagihkan.
lb Dat gespäichert Spill konnt net gelies ginn; en neit Spill gouf ginn.
""")

T("The data folder cannot be written; the game is not being saved.", """
af Die datavouer kan nie geskryf word nie; die spel word nie gestoor nie.
ar لا يمكن الكتابة في مجلد البيانات؛ لا يتم حفظ اللعبة.
eu Ezin da datuen karpetan idatzi; partida ez da gordetzen ari.
be У тэчку даных нельга запісваць; гульня не захоўваецца.
bg В папката с данни не може да се записва; играта не се запазва.
ca No es pot escriure a la carpeta de dades; la partida no s'està desant.
cs Do složky s daty nelze zapisovat; hra se neukládá.
da Der kan ikke skrives i datamappen; spillet gemmes ikke.
nl Er kan niet in de gegevensmap worden geschreven; het spel wordt niet opgeslagen.
et Andmekausta ei saa kirjutada; mängu ei salvestata.
fo Ikki ber til at skriva í dátumappuna; spælið verður ikki goymt.
fi Datakansioon ei voi kirjoittaa; peliä ei tallenneta.
fr Impossible d'écrire dans le dossier de données ; la partie n'est pas sauvegardée.
de Der Datenordner ist nicht beschreibbar; das Spiel wird nicht gespeichert.
el Δεν είναι δυνατή η εγγραφή στον φάκελο δεδομένων· το παιχνίδι δεν αποθηκεύεται.
he לא ניתן לכתוב לתיקיית הנתונים; המשחק אינו נשמר.
hu Az adatmappába nem lehet írni; a játék nem kerül mentésre.
is Ekki er hægt að skrifa í gagnamöppuna; leikurinn er ekki vistaður.
id Folder data tidak dapat ditulisi; permainan tidak disimpan.
it Impossibile scrivere nella cartella dei dati; la partita non viene salvata.
ja データフォルダーに書き込めないため、ゲームは保存されません。
ko 데이터 폴더에 쓸 수 없어 게임이 저장되지 않습니다.
lv Datu mapē nevar rakstīt; spēle netiek saglabāta.
lt Į duomenų aplanką negalima rašyti; žaidimas neišsaugomas.
no Datamappen kan ikke skrives til; spillet lagres ikke.
pl Nie można zapisywać w folderze danych; gra nie jest zapisywana.
pt Não é possível gravar na pasta de dados; o jogo não está sendo salvo.
ro Nu se poate scrie în dosarul de date; jocul nu se salvează.
ru В папку данных нельзя записывать; игра не сохраняется.
sh U fasciklu s podacima ne može da se piše; igra se ne čuva.
sk Do priečinka s údajmi nemožno zapisovať; hra sa neukladá.
sl V mapo s podatki ni mogoče pisati; igra se ne shranjuje.
es No se puede escribir en la carpeta de datos; la partida no se está guardando.
sv Det går inte att skriva i datamappen; spelet sparas inte.
th เขียนลงโฟลเดอร์ข้อมูลไม่ได้ เกมจึงไม่ถูกบันทึก
tr Veri klasörüne yazılamıyor; oyun kaydedilmiyor.
uk У теку даних не можна записувати; гра не зберігається.
vi Không ghi được vào thư mục dữ liệu; ván chơi không được lưu.
zh 无法写入数据文件夹；游戏没有保存。
hi डेटा फ़ोल्डर में लिखा नहीं जा सकता; खेल सहेजा नहीं जा रहा है।
hk 無法寫入存放資料的資料夾；遊戲沒有儲存。
tw 無法寫入存放資料的資料夾；遊戲沒有儲存。
hr U mapu s podacima ne može se pisati; igra se ne sprema.
ms Folder data tidak boleh ditulis; permainan tidak disimpan.
lb An den Dateordner kann net geschriwwe ginn; d'Spill gëtt net gespäichert.
""")

T("The disk is full; the game could not be saved.", """
af Die skyf is vol; die spel kon nie gestoor word nie.
ar القرص ممتلئ؛ تعذر حفظ اللعبة.
eu Diskoa beteta dago; ezin izan da partida gorde.
be Дыск запоўнены; не ўдалося захаваць гульню.
bg Дискът е пълен; играта не можа да бъде запазена.
ca El disc és ple; no s'ha pogut desar la partida.
cs Disk je plný; hru se nepodařilo uložit.
da Disken er fuld; spillet kunne ikke gemmes.
nl De schijf is vol; het spel kon niet worden opgeslagen.
et Ketas on täis; mängu ei õnnestunud salvestada.
fo Diskurin er fullur; spælið kundi ikki goymast.
fi Levy on täynnä; peliä ei voitu tallentaa.
fr Le disque est plein ; la partie n'a pas pu être sauvegardée.
de Der Datenträger ist voll; das Spiel konnte nicht gespeichert werden.
el Ο δίσκος είναι γεμάτος· το παιχνίδι δεν αποθηκεύτηκε.
he הדיסק מלא; לא ניתן היה לשמור את המשחק.
hu A lemez megtelt; a játékot nem sikerült menteni.
is Diskurinn er fullur; ekki tókst að vista leikinn.
id Disk penuh; permainan tidak dapat disimpan.
it Il disco è pieno; impossibile salvare la partita.
ja ディスクがいっぱいのため、ゲームを保存できませんでした。
ko 디스크가 가득 차서 게임을 저장하지 못했습니다.
lv Disks ir pilns; spēli neizdevās saglabāt.
lt Diskas pilnas; žaidimo nepavyko išsaugoti.
no Disken er full; spillet kunne ikke lagres.
pl Dysk jest pełny; nie udało się zapisać gry.
pt O disco está cheio; não foi possível salvar o jogo.
ro Discul este plin; jocul nu a putut fi salvat.
ru Диск заполнен; не удалось сохранить игру.
sh Disk je pun; igra nije mogla da se sačuva.
sk Disk je plný; hru sa nepodarilo uložiť.
sl Disk je poln; igre ni bilo mogoče shraniti.
es El disco está lleno; no se pudo guardar la partida.
sv Disken är full; spelet kunde inte sparas.
th ดิสก์เต็ม บันทึกเกมไม่ได้
tr Disk dolu; oyun kaydedilemedi.
uk Диск заповнено; не вдалося зберегти гру.
vi Ổ đĩa đã đầy; không lưu được ván chơi.
zh 磁盘已满；无法保存游戏。
hi डिस्क भरी हुई है; खेल सहेजा नहीं जा सका।
hk 磁碟已滿；無法儲存遊戲。
tw 磁碟已滿；無法儲存遊戲。
hr Disk je pun; igru nije bilo moguće spremiti.
ms Cakera penuh; permainan tidak dapat disimpan.
lb D'Disk ass voll; d'Spill konnt net gespäichert ginn.
""")

T("The settings cannot be saved; changes last until the game is closed.", """
af Die instellings kan nie gestoor word nie; veranderinge geld tot die spel gesluit word.
ar لا يمكن حفظ الإعدادات؛ تبقى التغييرات سارية حتى إغلاق اللعبة.
eu Ezin dira ezarpenak gorde; aldaketek jokoa itxi arte irauten dute.
be Налады нельга захаваць; змены дзейнічаюць, пакуль гульня не закрыта.
bg Настройките не могат да бъдат запазени; промените важат, докато играта не бъде затворена.
ca No es pot desar la configuració; els canvis duren fins que es tanqui el joc.
cs Nastavení nelze uložit; změny platí do zavření hry.
da Indstillingerne kan ikke gemmes; ændringer gælder, indtil spillet lukkes.
nl De instellingen kunnen niet worden opgeslagen; wijzigingen gelden tot het spel wordt gesloten.
et Seadeid ei saa salvestada; muudatused kehtivad mängu sulgemiseni.
fo Stillingarnar kunnu ikki goymast; broytingar galda, til spælið verður latið aftur.
fi Asetuksia ei voi tallentaa; muutokset ovat voimassa, kunnes peli suljetaan.
fr Impossible d'enregistrer les réglages ; les changements durent jusqu'à la fermeture du jeu.
de Die Einstellungen lassen sich nicht speichern; Änderungen gelten, bis das Spiel geschlossen wird.
el Οι ρυθμίσεις δεν αποθηκεύονται· οι αλλαγές ισχύουν μέχρι να κλείσει το παιχνίδι.
he לא ניתן לשמור את ההגדרות; השינויים תקפים עד לסגירת המשחק.
hu A beállítások nem menthetők; a változások a játék bezárásáig érvényesek.
is Ekki er hægt að vista stillingarnar; breytingar gilda þar til leiknum er lokað.
id Pengaturan tidak dapat disimpan; perubahan berlaku sampai permainan ditutup.
it Impossibile salvare le impostazioni; le modifiche valgono fino alla chiusura del gioco.
ja 設定を保存できません。変更はゲームを閉じるまで有効です。
ko 설정을 저장할 수 없습니다. 변경 사항은 게임을 닫을 때까지 유지됩니다.
lv Iestatījumus nevar saglabāt; izmaiņas ir spēkā, līdz spēle tiek aizvērta.
lt Nustatymų negalima išsaugoti; pakeitimai galioja, kol žaidimas uždaromas.
no Innstillingene kan ikke lagres; endringer gjelder til spillet lukkes.
pl Nie można zapisać ustawień; zmiany obowiązują do zamknięcia gry.
pt Não é possível salvar as configurações; as alterações valem até o jogo ser fechado.
ro Setările nu pot fi salvate; modificările sunt valabile până la închiderea jocului.
ru Настройки нельзя сохранить; изменения действуют, пока игра не закрыта.
sh Podešavanja ne mogu da se sačuvaju; promene važe dok se igra ne zatvori.
sk Nastavenia nemožno uložiť; zmeny platia do zatvorenia hry.
sl Nastavitev ni mogoče shraniti; spremembe veljajo, dokler se igra ne zapre.
es No se pueden guardar los ajustes; los cambios duran hasta que se cierre el juego.
sv Inställningarna kan inte sparas; ändringarna gäller tills spelet stängs.
th บันทึกการตั้งค่าไม่ได้ การเปลี่ยนแปลงจะมีผลจนกว่าจะปิดเกม
tr Ayarlar kaydedilemiyor; değişiklikler oyun kapanana kadar geçerli.
uk Налаштування не можна зберегти; зміни діють, доки гру не закрито.
vi Không lưu được cài đặt; thay đổi chỉ có hiệu lực đến khi đóng trò chơi.
zh 无法保存设置；更改在游戏关闭前有效。
hi सेटिंग्स सहेजी नहीं जा सकतीं; बदलाव खेल बंद होने तक रहेंगे।
hk 無法儲存設定；更改在遊戲關閉前有效。
tw 無法儲存設定；變更在遊戲關閉前有效。
hr Postavke se ne mogu spremiti; promjene vrijede dok se igra ne zatvori.
ms Tetapan tidak dapat disimpan; perubahan kekal sehingga permainan ditutup.
lb D'Astellunge kënnen net gespäichert ginn; Ännerunge gëllen, bis d'Spill zougemaach gëtt.
""")

# ---- the expert opponents and their hint --------------------------------------------------------

T("Expert opponents", """
af Kundige teenstanders
ar خصوم خبراء
eu Aurkari adituak
be Супернікі-эксперты
bg Противници експерти
ca Rivals experts
cs Soupeři experti
da Ekspertmodstandere
nl Experttegenstanders
et Ekspertvastased
fo Royndir mótspælarar
fi Mestaritason vastustajat
fr Adversaires experts
de Expertengegner
el Έμπειροι αντίπαλοι
he יריבים מומחים
hu Profi ellenfelek
is Sérfróðir mótherjar
id Lawan ahli
it Avversari esperti
ja エキスパートの対戦相手
ko 전문가 상대
lv Pretinieki eksperti
lt Varžovai ekspertai
no Ekspertmotstandere
pl Przeciwnicy eksperci
pt Adversários especialistas
ro Adversari experți
ru Соперники-эксперты
sh Protivnici eksperti
sk Súperi experti
sl Nasprotniki strokovnjaki
es Rivales expertos
sv Expertmotståndare
th คู่แข่งระดับเซียน
tr Uzman rakipler
uk Суперники-експерти
vi Đối thủ cao thủ
zh 专家级对手
hi विशेषज्ञ विरोधी
hk 專家級對手
tw 專家級對手
hr Protivnici stručnjaci
ms Lawan pakar
lb Expertegéigner
""")

T("Hint", """
af Wenk
ar تلميح
eu Pista
be Падказка
bg Подсказка
ca Pista
cs Nápověda
da Tip
nl Tip
et Vihje
fo Ábending
fi Vihje
fr Indice
de Tipp
el Υπόδειξη
he רמז
hu Tipp
is Vísbending
id Petunjuk
it Consiglio
ja ヒント
ko 힌트
lv Padoms
lt Patarimas
no Tips
pl Podpowiedź
pt Dica
ro Indiciu
ru Подсказка
sh Savet
sk Rada
sl Namig
es Pista
sv Tips
th คำใบ้
tr İpucu
uk Підказка
vi Gợi ý
zh 提示
hi संकेत
hk 提示
tw 提示
hr Savjet
ms Petunjuk
lb Tipp
""")

# ---- the first-start hint -----------------------------------------------------------------------

T("A red name bar marks the seat that attacks, a blue one the seat that defends. The bar over your cards drains during your turn: take your time, nothing happens when it runs out.", """
af 'n Rooi naambalk wys die speler wat aanval, 'n blou een die speler wat verdedig. Die balk bo jou kaarte loop leeg terwyl dit jou beurt is: neem jou tyd, niks gebeur wanneer dit leeg is nie.
ar شريط الاسم الأحمر يميّز اللاعب المهاجم، والأزرق يميّز اللاعب المدافع. الشريط فوق أوراقك ينقص خلال دورك: خذ وقتك، فلا شيء يحدث عندما ينتهي.
eu Izen-barra gorriak erasotzen duen jokalaria adierazten du, eta urdinak defendatzen duena. Zure karten gaineko barra hustu egiten da zure txandan: hartu behar duzun denbora, ez da ezer gertatzen amaitzen denean.
be Чырвоная планка з імем пазначае таго, хто ходзіць, сіняя — таго, хто адбіваецца. Палоска над вашымі картамі змяншаецца падчас вашага ходу: не спяшайцеся, калі яна скончыцца, нічога не адбудзецца.
bg Червената лента с името показва играча, който атакува, синята – играча, който се защитава. Лентата над картите ви намалява по време на вашия ход: не бързайте, нищо не става, когато свърши.
ca Una barra de nom vermella marca el jugador que ataca, i una de blava, el que es defensa. La barra sobre les teves cartes es buida durant el teu torn: pren-te el temps que vulguis, no passa res quan s'acaba.
cs Červený pruh se jménem označuje hráče, který útočí, modrý hráče, který se brání. Pruh nad tvými kartami během tvého tahu ubývá: nespěchej, když dojde, nic se nestane.
da En rød navnebjælke viser spilleren, der angriber, en blå spilleren, der forsvarer. Bjælken over dine kort tømmes, mens det er din tur: tag dig god tid, der sker ikke noget, når den løber ud.
nl Een rode naambalk toont de speler die aanvalt, een blauwe de speler die verdedigt. De balk boven je kaarten loopt leeg tijdens je beurt: neem je tijd, er gebeurt niets als hij leeg is.
et Punane nimeriba tähistab ründavat mängijat, sinine kaitsvat. Sinu kaartide kohal olev riba tühjeneb sinu käigu ajal: võta aega, selle lõppedes ei juhtu midagi.
fo Ein reyður navnabjálki vísir, hvør leypur á, ein blár, hvør verjir seg. Bjálkin omanfyri tíni kort minkar, meðan tað er tín umferð: tak tína tíð, einki hendir, tá ið hann er tómur.
fi Punainen nimipalkki merkitsee hyökkäävää pelaajaa, sininen puolustavaa. Korttiesi yläpuolella oleva palkki tyhjenee vuorosi aikana: ota aikaa, mitään ei tapahdu, kun se loppuu.
fr Un bandeau de nom rouge indique le joueur qui attaque, un bleu celui qui défend. La barre au-dessus de tes cartes se vide pendant ton tour : prends ton temps, rien ne se passe quand elle est vide.
de Ein roter Namensbalken zeigt, wer angreift, ein blauer, wer verteidigt. Der Balken über deinen Karten läuft während deines Zugs ab: Lass dir Zeit, wenn er leer ist, passiert nichts.
el Η κόκκινη μπάρα ονόματος δείχνει τον παίκτη που επιτίθεται, η μπλε αυτόν που αμύνεται. Η μπάρα πάνω από τα φύλλα σου αδειάζει όσο είναι η σειρά σου: μη βιάζεσαι, δεν συμβαίνει τίποτα όταν τελειώσει.
he פס שם אדום מסמן את השחקן שתוקף, וכחול את השחקן שמגן. הפס מעל הקלפים שלך מתרוקן בזמן התור שלך: קח את הזמן, שום דבר לא קורה כשהוא נגמר.
hu A piros névsáv a támadó játékost jelöli, a kék a védekezőt. A lapjaid feletti sáv a köröd alatt fogy: nyugodtan gondolkodj, semmi sem történik, amikor kifogy.
is Rauð nafnastika merkir leikmanninn sem sækir, blá þann sem verst. Stikan yfir spilunum þínum tæmist meðan þú átt leik: gefðu þér tíma, ekkert gerist þegar hún klárast.
id Bilah nama merah menandai pemain yang menyerang, bilah biru pemain yang bertahan. Bilah di atas kartumu berkurang selama giliranmu: santai saja, tidak terjadi apa-apa saat bilah itu habis.
it Una barra del nome rossa indica il giocatore che attacca, una blu quello che difende. La barra sopra le tue carte si svuota durante il tuo turno: prenditi il tuo tempo, quando finisce non succede nulla.
ja 赤い名前バーは攻撃する人、青い名前バーは防御する人を表します。手札の上のバーは自分の番の間に減っていきますが、なくなっても何も起きないので、ゆっくり考えてください。
ko 빨간 이름 막대는 공격하는 사람, 파란 이름 막대는 방어하는 사람을 나타냅니다. 내 카드 위의 막대는 내 차례 동안 줄어들지만, 다 줄어도 아무 일도 일어나지 않으니 천천히 생각하세요.
lv Sarkana vārda josla apzīmē spēlētāju, kurš uzbrūk, zila — to, kurš aizsargājas. Josla virs tavām kārtīm tava gājiena laikā sarūk: nesteidzies, kad tā beidzas, nekas nenotiek.
lt Raudona vardo juosta žymi puolantį žaidėją, mėlyna – besiginantį. Juosta virš jūsų kortų jūsų ėjimo metu trumpėja: neskubėkite, jai pasibaigus nieko neįvyksta.
no En rød navnelinje viser spilleren som angriper, en blå spilleren som forsvarer. Linjen over kortene dine tømmes mens det er din tur: ta deg god tid, ingenting skjer når den er tom.
pl Czerwony pasek z imieniem oznacza gracza, który atakuje, niebieski – gracza, który się broni. Pasek nad twoimi kartami maleje podczas twojego ruchu: nie spiesz się, nic się nie stanie, gdy się skończy.
pt Uma barra de nome vermelha indica o jogador que ataca, uma azul o que defende. A barra sobre suas cartas se esvazia durante a sua vez: não tenha pressa, nada acontece quando ela acaba.
ro O bară de nume roșie arată jucătorul care atacă, una albastră pe cel care se apără. Bara de deasupra cărților tale scade în timpul rândului tău: nu te grăbi, nu se întâmplă nimic când se termină.
ru Красная плашка с именем отмечает того, кто ходит, синяя — того, кто отбивается. Полоска над вашими картами убывает во время вашего хода: не спешите, когда она кончится, ничего не случится.
sh Crvena traka s imenom označava igrača koji napada, plava igrača koji se brani. Traka iznad tvojih karata se prazni dok si na potezu: ne žuri, ništa se ne dešava kada se isprazni.
sk Červený pruh s menom označuje hráča, ktorý útočí, modrý hráča, ktorý sa bráni. Pruh nad tvojimi kartami počas tvojho ťahu ubúda: neponáhľaj sa, keď sa minie, nič sa nestane.
sl Rdeča vrstica z imenom označuje igralca, ki napada, modra igralca, ki se brani. Vrstica nad tvojimi kartami se med tvojo potezo prazni: ne hiti, ko se izprazni, se nič ne zgodi.
es Una barra de nombre roja marca al jugador que ataca, y una azul al que defiende. La barra sobre tus cartas se vacía durante tu turno: tómate tu tiempo, no pasa nada cuando se acaba.
sv En röd namnlist visar spelaren som anfaller, en blå spelaren som försvarar. Listen ovanför dina kort töms medan det är din tur: ta god tid på dig, inget händer när den tar slut.
th แถบชื่อสีแดงแสดงผู้เล่นที่โจมตี แถบสีน้ำเงินแสดงผู้เล่นที่ป้องกัน แถบเหนือไพ่ของคุณจะลดลงระหว่างตาของคุณ: ไม่ต้องรีบ เมื่อแถบหมดก็ไม่มีอะไรเกิดขึ้น
tr Kırmızı isim çubuğu saldıran oyuncuyu, mavi olan savunan oyuncuyu gösterir. Kartlarının üstündeki çubuk sıran boyunca azalır: acele etme, bittiğinde hiçbir şey olmaz.
uk Червона плашка з ім'ям позначає того, хто ходить, синя — того, хто відбивається. Смужка над вашими картами зменшується під час вашого ходу: не поспішайте, коли вона скінчиться, нічого не станеться.
vi Thanh tên màu đỏ đánh dấu người đang tấn công, màu xanh đánh dấu người đang phòng thủ. Thanh phía trên bài của bạn sẽ cạn dần trong lượt của bạn: cứ từ từ, khi thanh cạn cũng không có gì xảy ra.
zh 红色名字条标出进攻的玩家，蓝色名字条标出防守的玩家。你手牌上方的进度条会在你的回合中逐渐减少：慢慢来，它走完时什么也不会发生。
hi लाल नाम पट्टी हमला करने वाले खिलाड़ी को दिखाती है, नीली बचाव करने वाले को। आपके पत्तों के ऊपर की पट्टी आपकी बारी में घटती जाती है: आराम से खेलें, उसके ख़त्म होने पर कुछ नहीं होता।
hk 紅色名字條標示進攻的玩家，藍色名字條標示防守的玩家。你手牌上方的進度條會在你的回合中慢慢減少：慢慢來，它走完時甚麼也不會發生。
tw 紅色名字條標示進攻的玩家，藍色名字條標示防守的玩家。你手牌上方的進度條會在你的回合中逐漸減少：慢慢來，它走完時什麼也不會發生。
hr Crvena traka s imenom označava igrača koji napada, plava igrača koji se brani. Traka iznad tvojih karata prazni se dok si na potezu: ne žuri, ništa se ne događa kad se isprazni.
ms Bar nama merah menandakan pemain yang menyerang, bar biru pemain yang bertahan. Bar di atas kad anda berkurang semasa giliran anda: jangan tergesa-gesa, tiada apa-apa berlaku apabila ia habis.
lb E roude Nummbalken weist, wien ugräift, e bloen, wien verdeedegt. De Balken iwwer denge Kaarte leeft während dengem Zuch of: huel der Zäit, wann en eidel ass, geschitt näischt.
""")

T("OK", """
af OK
ar حسنًا
eu Ados
be Добра
bg Добре
ca D'acord
cs OK
da OK
nl OK
et OK
fo OK
fi OK
fr OK
de OK
el Εντάξει
he אישור
hu OK
is Í lagi
id OK
it OK
ja OK
ko 확인
lv Labi
lt Gerai
no OK
pl OK
pt OK
ro OK
ru ОК
sh U redu
sk OK
sl V redu
es Aceptar
sv OK
th ตกลง
tr Tamam
uk Гаразд
vi OK
zh 确定
hi ठीक है
hk 確定
tw 確定
hr U redu
ms OK
lb OK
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
