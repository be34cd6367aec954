// Builds a few saved-game object graphs with the platform's standard BinaryFormatter and writes
// each as NAME.bin, together with NAME.json: the same stack in the JSON form of tolvar-save, which
// the tests compare the decoded file against. The values come from a fixed linear congruential
// generator, so a rerun writes the same files.
//
//   mcs -out:SaveGen.exe SaveGen.cs && mono SaveGen.exe OUTPUT_DIR
using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Runtime.Serialization.Formatters;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

public class Card
{
    public enum suit { Diamond, Heart, Spade, Club, empty }
}

public class CardInfo
{
    [Serializable]
    public struct Card_I
    {
        public int card_number;
        public Card.suit card_suit;
        public int deck_number;
    }
}

public class RoundController
{
    public enum Player { player, npc_1, npc_2, npc_3, npc_4, npc_5, none }
    public enum Status { idle, Begin, AtkRound, DefRound, EndingRound }

    [Serializable]
    public struct GameData
    {
        public List<CardInfo.Card_I> player;
        public List<CardInfo.Card_I> npc_1;
        public List<CardInfo.Card_I> npc_2;
        public List<CardInfo.Card_I> npc_3;
        public List<CardInfo.Card_I> npc_4;
        public List<CardInfo.Card_I> npc_5;
        public List<CardInfo.Card_I> drawPile;
        public List<CardInfo.Card_I> discardPile;
        public List<CardInfo.Card_I> desk_atk;
        public List<CardInfo.Card_I> desk_def;
        public Card.suit Trumpsuit;
        public List<Player> player_gaming;
        public int lastLosser;
        public int ifPlayerWin;
        public Player attacker;
        public Player defender;
        public Status roundStatus;
        public bool playCard_flag;
        public CardInfo.Card_I playedCard;
        public CardInfo.Card_I beDefendedCard;
        public bool pass_flag;
        public int passflag_count;
        public bool take_flag;
        public bool Combo;
        public bool transfer;
        public bool firstRound;
        public CardInfo.Card_I transferDefCard;
        public bool noTranfer;
        public bool noDefend;
        public bool noDefSelect;
        public bool selectBtn_Activation;
        public bool whichCardDef_Activation;
        public bool HoldYourHorse_flag;
        public int Unstoppable_Count;
        public bool Nothanks_flag;
        public bool UnequalFight_flag;
        public bool Unbroken_flag;
        public int Cycle_Count;
        public bool pushOn_flag;
        public bool playerRound_flag;
        public float transferFrameAlpha;
        public float transferFramePos_x;
        public float transferFramePos_y;
        public bool DontSave_flag;
    }
}

[Serializable]
public class SaveData
{
    public Stack<RoundController.GameData> retractStack = new Stack<RoundController.GameData>();
}

public static class SaveGen
{
    static uint state;

    static int Next(int bound)
    {
        state = state * 1664525u + 1013904223u;
        return (int)((state >> 8) % (uint)bound);
    }

    static bool Flag() { return Next(2) == 1; }

    static CardInfo.Card_I MakeCard(int number, int suit, int deck)
    {
        CardInfo.Card_I c;
        c.card_number = number;
        c.card_suit = (Card.suit)suit;
        c.deck_number = deck;
        return c;
    }

    // Lists grow by Add, as the game's own lists do, so most carry a capacity tail of default cards.
    static RoundController.GameData Snapshot(int decks, int seats, int lowRank)
    {
        var deck = new List<CardInfo.Card_I>();
        for (int d = 0; d < decks; d++)
            for (int s = 0; s < 4; s++)
                for (int n = lowRank; n <= 14; n++)
                    deck.Add(MakeCard(n, s, d));
        for (int i = deck.Count - 1; i > 0; i--)
        {
            int j = Next(i + 1);
            var t = deck[i]; deck[i] = deck[j]; deck[j] = t;
        }

        var g = new RoundController.GameData();
        var hands = new List<CardInfo.Card_I>[6];
        for (int i = 0; i < 6; i++) hands[i] = new List<CardInfo.Card_I>();
        g.player_gaming = new List<RoundController.Player>();
        for (int s = 0; s < seats; s++) g.player_gaming.Add((RoundController.Player)s);

        int pos = 0;
        foreach (var seat in g.player_gaming)
        {
            int count = 1 + Next(8);
            for (int k = 0; k < count && pos < deck.Count; k++) hands[(int)seat].Add(deck[pos++]);
        }
        g.player = hands[0]; g.npc_1 = hands[1]; g.npc_2 = hands[2];
        g.npc_3 = hands[3]; g.npc_4 = hands[4]; g.npc_5 = hands[5];

        g.desk_atk = new List<CardInfo.Card_I>();
        g.desk_def = new List<CardInfo.Card_I>();
        int table = Next(4);
        for (int k = 0; k < table && pos < deck.Count; k++)
        {
            g.desk_atk.Add(deck[pos++]);
            if (Flag() && pos < deck.Count) g.desk_def.Add(deck[pos++]);
            else g.desk_def.Add(MakeCard(0, 0, 0));
        }
        g.discardPile = new List<CardInfo.Card_I>();
        int discarded = Next(10);
        for (int k = 0; k < discarded && pos < deck.Count; k++) g.discardPile.Add(deck[pos++]);
        g.drawPile = new List<CardInfo.Card_I>();
        while (pos < deck.Count) g.drawPile.Add(deck[pos++]);

        g.Trumpsuit = (Card.suit)Next(5);
        g.lastLosser = Next(7) - 1;
        g.ifPlayerWin = Next(3);
        g.attacker = (RoundController.Player)Next(seats);
        g.defender = (RoundController.Player)((int)(g.attacker + 1) % seats);
        g.roundStatus = (RoundController.Status)Next(5);
        g.playCard_flag = Flag();
        g.playedCard = MakeCard(2 + Next(13), Next(4), Next(decks));
        g.beDefendedCard = Flag() ? MakeCard(2 + Next(13), Next(4), Next(decks)) : MakeCard(0, 4, 0);
        g.pass_flag = Flag();
        g.passflag_count = Next(5);
        g.take_flag = Flag();
        g.Combo = Flag();
        g.transfer = Flag();
        g.firstRound = Flag();
        g.transferDefCard = MakeCard(2 + Next(13), Next(4), Next(decks));
        g.noTranfer = Flag();
        g.noDefend = Flag();
        g.noDefSelect = Flag();
        g.selectBtn_Activation = Flag();
        g.whichCardDef_Activation = Flag();
        g.HoldYourHorse_flag = Flag();
        g.Unstoppable_Count = Next(20);
        g.Nothanks_flag = Flag();
        g.UnequalFight_flag = Flag();
        g.Unbroken_flag = Flag();
        g.Cycle_Count = Next(9) - 3;
        g.pushOn_flag = Flag();
        g.playerRound_flag = Flag();
        g.transferFrameAlpha = Next(2) == 0 ? 0f : 1f;
        g.transferFramePos_x = (Next(2001) - 1000) / 37.0f;
        g.transferFramePos_y = (Next(2001) - 1000) / 3.3f;
        g.DontSave_flag = Flag();
        return g;
    }

    // ---- the JSON form of tolvar-save ----

    static string F(float v) { return v.ToString("R", CultureInfo.InvariantCulture); }
    static string B(bool v) { return v ? "true" : "false"; }

    static void Cards(StringBuilder sb, string name, List<CardInfo.Card_I> list)
    {
        sb.Append("    \"").Append(name).Append("\": [");
        for (int i = 0; i < list.Count; i++)
        {
            if (i > 0) sb.Append(", ");
            Card1(sb, list[i]);
        }
        sb.Append("],\n");
    }

    static void Card1(StringBuilder sb, CardInfo.Card_I c)
    {
        sb.Append("{\"card_number\": ").Append(c.card_number)
          .Append(", \"card_suit\": ").Append((int)c.card_suit)
          .Append(", \"deck_number\": ").Append(c.deck_number).Append("}");
    }

    static void Field(StringBuilder sb, string name, string value, bool last = false)
    {
        sb.Append("    \"").Append(name).Append("\": ").Append(value).Append(last ? "\n" : ",\n");
    }

    static string CardText(CardInfo.Card_I c)
    {
        var sb = new StringBuilder();
        Card1(sb, c);
        return sb.ToString();
    }

    static string Json(SaveData data)
    {
        var entries = data.retractStack.ToArray();  // newest first
        Array.Reverse(entries);
        var sb = new StringBuilder("{\"retractStack\": [\n");
        for (int e = 0; e < entries.Length; e++)
        {
            var g = entries[e];
            sb.Append("  {\n");
            Cards(sb, "player", g.player); Cards(sb, "npc_1", g.npc_1); Cards(sb, "npc_2", g.npc_2);
            Cards(sb, "npc_3", g.npc_3); Cards(sb, "npc_4", g.npc_4); Cards(sb, "npc_5", g.npc_5);
            Cards(sb, "drawPile", g.drawPile); Cards(sb, "discardPile", g.discardPile);
            Cards(sb, "desk_atk", g.desk_atk); Cards(sb, "desk_def", g.desk_def);
            Field(sb, "Trumpsuit", ((int)g.Trumpsuit).ToString());
            var seats = new List<string>();
            foreach (var s in g.player_gaming) seats.Add(((int)s).ToString());
            Field(sb, "player_gaming", "[" + string.Join(", ", seats) + "]");
            Field(sb, "lastLosser", g.lastLosser.ToString());
            Field(sb, "ifPlayerWin", g.ifPlayerWin.ToString());
            Field(sb, "attacker", ((int)g.attacker).ToString());
            Field(sb, "defender", ((int)g.defender).ToString());
            Field(sb, "roundStatus", ((int)g.roundStatus).ToString());
            Field(sb, "playCard_flag", B(g.playCard_flag));
            Field(sb, "playedCard", CardText(g.playedCard));
            Field(sb, "beDefendedCard", CardText(g.beDefendedCard));
            Field(sb, "pass_flag", B(g.pass_flag));
            Field(sb, "passflag_count", g.passflag_count.ToString());
            Field(sb, "take_flag", B(g.take_flag));
            Field(sb, "Combo", B(g.Combo));
            Field(sb, "transfer", B(g.transfer));
            Field(sb, "firstRound", B(g.firstRound));
            Field(sb, "transferDefCard", CardText(g.transferDefCard));
            Field(sb, "noTranfer", B(g.noTranfer));
            Field(sb, "noDefend", B(g.noDefend));
            Field(sb, "noDefSelect", B(g.noDefSelect));
            Field(sb, "selectBtn_Activation", B(g.selectBtn_Activation));
            Field(sb, "whichCardDef_Activation", B(g.whichCardDef_Activation));
            Field(sb, "HoldYourHorse_flag", B(g.HoldYourHorse_flag));
            Field(sb, "Unstoppable_Count", g.Unstoppable_Count.ToString());
            Field(sb, "Nothanks_flag", B(g.Nothanks_flag));
            Field(sb, "UnequalFight_flag", B(g.UnequalFight_flag));
            Field(sb, "Unbroken_flag", B(g.Unbroken_flag));
            Field(sb, "Cycle_Count", g.Cycle_Count.ToString());
            Field(sb, "pushOn_flag", B(g.pushOn_flag));
            Field(sb, "playerRound_flag", B(g.playerRound_flag));
            Field(sb, "transferFrameAlpha", F(g.transferFrameAlpha));
            Field(sb, "transferFramePos_x", F(g.transferFramePos_x));
            Field(sb, "transferFramePos_y", F(g.transferFramePos_y));
            Field(sb, "DontSave_flag", B(g.DontSave_flag), true);
            sb.Append(e + 1 < entries.Length ? "  },\n" : "  }\n");
        }
        sb.Append("]}\n");
        return sb.ToString();
    }

    static void Write(string dir, string name, SaveData data, bool typesWhenNeeded = false)
    {
        var formatter = new BinaryFormatter();
        // Without member types the formatter writes ClassWithMembers records and tags each
        // primitive value with its type.
        if (typesWhenNeeded) formatter.TypeFormat = FormatterTypeStyle.TypesWhenNeeded;
        using (var f = File.Create(Path.Combine(dir, name + ".bin")))
            formatter.Serialize(f, data);
        File.WriteAllText(Path.Combine(dir, name + ".json"), Json(data));
    }

    public static int Main(string[] args)
    {
        if (args.Length != 1)
        {
            Console.Error.WriteLine("usage: mono SaveGen.exe OUTPUT_DIR");
            return 2;
        }
        string dir = args[0];

        // No saved game in progress: the stack's array is the shared empty one.
        state = 1;
        Write(dir, "empty", new SaveData());

        // The opening snapshot of a three-seat game with a 36-card deck.
        state = 2;
        var one = new SaveData();
        one.retractStack.Push(Snapshot(1, 3, 6));
        Write(dir, "one", one);

        // Five snapshots of a six-seat double-deck game: the stack's array has grown to 8, so its
        // tail holds three default snapshots (null lists, zero fields).
        state = 3;
        var several = new SaveData();
        for (int i = 0; i < 5; i++) several.retractStack.Push(Snapshot(2, 6 - (i % 5), 2));
        Write(dir, "several", several);

        // Pushed then popped: popped slots are cleared to default snapshots, and two-seat games
        // leave four hands empty, all sharing the one empty card array.
        state = 4;
        var popped = new SaveData();
        for (int i = 0; i < 7; i++) popped.retractStack.Push(Snapshot(1, 2, 2));
        for (int i = 0; i < 4; i++) popped.retractStack.Pop();
        Write(dir, "popped", popped);

        // Two snapshots written without member type information.
        state = 5;
        var untyped = new SaveData();
        for (int i = 0; i < 2; i++) untyped.retractStack.Push(Snapshot(1, 4, 6));
        Write(dir, "untyped", untyped, true);
        return 0;
    }
}
