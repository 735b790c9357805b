unit Unit1;

interface

uses
  Windows, SysUtils, Classes, Forms, RockerL, Controls, StdCtrls,
  Buttons;

type
  TForm1 = class(TForm)
    RockerL1: TRockerL;
    RockerL2: TRockerL;
    RockerL3: TRockerL;
    RockerL4: TRockerL;
    RockerL5: TRockerL;
    RockerL6: TRockerL;
    RockerL7: TRockerL;
    RockerL8: TRockerL;
    Edit1: TEdit;
    Label1: TLabel;
    Label2: TLabel;
    Label3: TLabel;
    Label4: TLabel;
    Label5: TLabel;
    Label6: TLabel;
    Label7: TLabel;
    Label8: TLabel;
    Label9: TLabel;
    Label10: TLabel;
    Label11: TLabel;
    Label12: TLabel;
    Label13: TLabel;
    SpeedButton1: TSpeedButton;
    Label14: TLabel;
    procedure FormCreate(Sender: TObject);
    procedure RockerL1Change(Sender: TObject; State: Boolean);
    procedure Edit1KeyPress(Sender: TObject; var Key: Char);
    procedure SpeedButton1Click(Sender: TObject);
  private
    ButtonState: string;
    hlp: TRockerL;
    sperre: Boolean;
  public
    procedure Addi(b: Boolean; i: Integer);
  end;

var
  Form1: TForm1;

implementation

uses Unit2;

{$R *.dfm}

  // Es wird davon ausgegengen, dass die Schalter von
  // links nach rechts RockerL1 bis RockerL8 benannt sind.
  // Label5 bis Label12 zeigen die Zahlen: 128  64  32  16  8  4  2  1

procedure TForm1.FormCreate(Sender: TObject);
begin
  ScaleBy(199, 200);
  DoubleBuffered := True;
  RockerL1.Tag := 0;
  RockerL2.Tag := 1;
  RockerL3.Tag := 2;
  RockerL4.Tag := 3;
  RockerL5.Tag := 4;
  RockerL6.Tag := 5;
  RockerL7.Tag := 6;
  RockerL8.Tag := 7;
  RockerL1.OnChange := RockerL1Change;
  RockerL2.OnChange := RockerL1Change;
  RockerL3.OnChange := RockerL1Change;
  RockerL4.OnChange := RockerL1Change;
  RockerL5.OnChange := RockerL1Change;
  RockerL6.OnChange := RockerL1Change;
  RockerL7.OnChange := RockerL1Change;
  RockerL8.OnChange := RockerL1Change;
  RockerL1.Switch := rckOff;
  RockerL2.Switch := rckOff;
  RockerL3.Switch := rckOff;
  RockerL4.Switch := rckOff;
  RockerL5.Switch := rckOff;
  RockerL6.Switch := rckOff;
  RockerL7.Switch := rckOff;
  RockerL8.Switch := rckOff;
  ButtonState := '00000000';
  Label1.Caption := 'Dual: ' + ButtonState;
  Edit1.Text := '0';
  Label13.Caption := '';
  sperre := False;
end;

procedure TForm1.RockerL1Change(Sender: TObject; State: Boolean);
var i: Integer;
  function BinToByte(b: string): Byte;
  var
    x, n: Integer;
  begin
    n := Length(b);
    Result := 0;
    for x := n downto 1 do
      Result := Result + (StrToInt(b[x]) shl (n - x));
  end;
begin
  if not Visible or sperre then Exit;
  ButtonState[TRockerL(Sender).Tag + 1] :=
    Chr(Ord('0') + Ord(TRockerL(Sender).Checked));
  i := BinToByte(ButtonState);
  Edit1.Text := IntToStr(i);
  Addi(False, i);
end;

procedure TForm1.Edit1KeyPress(Sender: TObject; var Key: Char);
var
  i: Integer;
  function ByteToBin(i: Byte): string;
  var
    x: Integer;
  begin
    Result := '';
    for x := 1 to 8 do begin
      Result := Chr(Ord('0') + Ord(Odd(i))) + Result;
      i := i shr 1;
    end;
  end;
begin
  if Key = #13 then begin
    Key := #0;
    i := StrToIntDef(Edit1.Text, 0);
    if (i > 255) or (i < 0) then begin
      i := 0;
      Edit1.Text := '0';
    end;
    ButtonState := ByteToBin(i);
    Addi(True, i);
  end;
end;

procedure TForm1.SpeedButton1Click(Sender: TObject);
var Key: Char;
begin
  Edit1.Text := '0';
  Key := #13;
  Edit1KeyPress(Edit1, Key);
end;

procedure TForm1.Addi(b: Boolean; i: Integer);
var p: Integer;
begin
  SpeedButton1.Enabled := i <> 0;
  Label1.Caption := 'Dual: ' + ButtonState;
  Label13.Caption := '';
  sperre := b;
  for p := 1 to 8 do begin
    hlp := TRockerL(FindComponent('RockerL' + IntToStr(p)));
    if b then hlp.Checked := ButtonState[p] = '1';
    if not hlp.Checked then Continue;
    if Label13.Caption <> '' then
      Label13.Caption := Label13.Caption + ' + ';
    Label13.Caption := Label13.Caption + IntToStr(256 shr p);
  end;
  if Label13.Caption <> '' then
    Label13.Caption := 'Addition: ' + Label13.Caption;
  sperre := False;
end;

end.
