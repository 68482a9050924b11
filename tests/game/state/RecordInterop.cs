// A .NET program with the game record class, used to check that record files move both ways
// between the game and a .NET binary formatter. Built into an assembly named "Dravenko" 1.0.0.0,
// the library name the game writes.
//   fresh OUT GOLD   write a first-start record
//   sample OUT       write a record with every kind of value, sharing a string and an array
//   roundtrip IN OUT read IN and write it again
using System;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;

[assembly:AssemblyVersion("1.0.0.0")]

[Serializable]
public class DravenkoGameData {
    public bool updateno274;
    public int TotalCash;
    public bool IsProfileCreated;
    public string PlayerName;
    public string PlayerGender;
    public string PlayerCompanyName;
    public string GameLanguage;
    public int PlayerCurrentImageNumber;
    public int PlayerCompanyCurrentImageNumber;
    public int PlayerCountryCurrentImageNumber;
    public byte[] texture;
    public bool IsTrucksDataPopulated;
    public int TotalTrucks;
    public int CurrentTruck;
    public bool[] TruckUnlockedOrNot;
    public bool[] TrucksTireUnlockedOrNot;
    public bool[] TrucksBullBarUnlockedOrNot;
    public bool[] TrucksCountryFlagUnlockedOrNot;
    public bool[] TrucksExhaustUnlockedOrNot;
    public bool[] TrucksTopBarUnlockedOrNot;
    public bool[] TrucksHornUnlockedOrNot;
    public bool[] TrucksAntenaUnlockedOrNot;
    public bool[] TrucksSmallFlagUnlockedOrNot;
    public bool[] TrucksPaintUnlockedOrNot;
    public int[] TrucksCurrentTire;
    public int[] TrucksCurrentBullBar;
    public int[] TrucksCurrentCountryFlag;
    public int[] TrucksCurrentExhaust;
    public int[] TrucksCurrentTopBar;
    public int[] TrucksCurrentHorn;
    public int[] TrucksCurrentAntena;
    public int[] TrucksCurrentSmallFlag;
    public int[] TrucksCurrentPaint;
    public string NumberPlate;
    public bool NumberPlaterUnlockedOrNot;
    public bool[] PakistanJobsStatus;
    public bool[] IndiaJobsStatus;
    public bool[] ChinaJobsStatus;
    public bool[] RussiaJobsStatus;
    public bool[] TurkeyJobsStatus;
    public bool[] IranJobsStatus;
    public bool[] SaudiArabiaJobsStatus;
    public bool[] EuropeJobsStatus;
    public bool[] EgyptJobsStatus;
    public byte[] CustomBillboardTexture;
}

public static class RecordInterop {
    static DravenkoGameData Fresh(int gold) {
        var d = new DravenkoGameData();
        d.TotalCash = gold;
        d.PlayerName = "Player Name";
        d.PlayerGender = "Male";
        d.PlayerCompanyName = "Compnay Name";
        d.GameLanguage = "English";
        d.PlayerCurrentImageNumber = 1;
        d.PlayerCompanyCurrentImageNumber = 1;
        d.PlayerCountryCurrentImageNumber = 1;
        d.PakistanJobsStatus = new bool[41];
        d.IndiaJobsStatus = new bool[66];
        d.ChinaJobsStatus = new bool[38];
        d.RussiaJobsStatus = new bool[36];
        d.TurkeyJobsStatus = new bool[39];
        d.IranJobsStatus = new bool[25];
        d.SaudiArabiaJobsStatus = new bool[26];
        d.EuropeJobsStatus = new bool[62];
        d.EgyptJobsStatus = new bool[26];
        return d;
    }

    static DravenkoGameData Sample() {
        var d = Fresh(123456);
        d.updateno274 = true;
        d.IsProfileCreated = true;
        d.PlayerName = "Ay\u015fe \u738b";
        d.PlayerGender = "Female";
        d.PlayerCompanyName = d.PlayerName; // one string, stored once and referenced
        d.texture = new byte[300];
        for (int i = 0; i < d.texture.Length; ++i)
            d.texture[i] = (byte)(i % 251);
        d.IsTrucksDataPopulated = true;
        d.TotalTrucks = 3;
        d.CurrentTruck = 2;
        d.TruckUnlockedOrNot = new bool[] { true, false, true };
        d.TrucksTireUnlockedOrNot = new bool[] { true, false, false, false };
        d.TrucksBullBarUnlockedOrNot = new bool[2];
        d.TrucksCountryFlagUnlockedOrNot = new bool[2];
        d.TrucksExhaustUnlockedOrNot = new bool[2];
        d.TrucksTopBarUnlockedOrNot = new bool[2];
        d.TrucksHornUnlockedOrNot = new bool[2];
        d.TrucksAntenaUnlockedOrNot = new bool[2];
        d.TrucksSmallFlagUnlockedOrNot = new bool[2];
        d.TrucksPaintUnlockedOrNot = new bool[] { true, false };
        d.TrucksCurrentTire = new int[] { 0, 1, 2 };
        var none = new int[] { -1, -1, -1 }; // one array shared by eight members
        d.TrucksCurrentBullBar = none;
        d.TrucksCurrentCountryFlag = none;
        d.TrucksCurrentExhaust = none;
        d.TrucksCurrentTopBar = none;
        d.TrucksCurrentHorn = none;
        d.TrucksCurrentAntena = none;
        d.TrucksCurrentSmallFlag = none;
        d.TrucksCurrentPaint = none;
        d.NumberPlate = "DRV 274";
        d.NumberPlaterUnlockedOrNot = true;
        d.PakistanJobsStatus[3] = true;
        d.EuropeJobsStatus = new bool[65];
        d.EuropeJobsStatus[64] = true;
        return d;
    }

    static void Save(DravenkoGameData d, string path) {
        using (var f = File.Create(path)) new BinaryFormatter().Serialize(f, d);
    }

    public static int Main(string[] args) {
        switch (args[0]) {
        case "fresh":
            Save(Fresh(int.Parse(args[2])), args[1]);
            return 0;
        case "sample":
            Save(Sample(), args[1]);
            return 0;
        case "roundtrip":
            DravenkoGameData d;
            using (var f = File.OpenRead(args[1])) d =
                (DravenkoGameData) new BinaryFormatter().Deserialize(f);
            Save(d, args[2]);
            return 0;
        }
        return 2;
    }
}
