program animacao;
{ Uma pequena cena - o chão, o sol e uma casa - e uma bola que rola sobre o
  chão. Cada quadro é desenhado na página que não está à vista e só então
  mostrado, de modo que a tela nunca exibe um quadro pela metade. }
uses graph;

const
  QUADROS = 24;
  RAIO = 16;

var
  driver, modo, quadro, oculta, xBola: integer;

procedure desenhaCena(xBola: integer);
var
  chao: integer;
begin
  chao := getMaxY - 80;
  clearDevice;
  { o céu e o chão }
  setFillStyle(SolidFill, 1);
  bar(0, 0, getMaxX, chao);
  setFillStyle(SolidFill, 2);
  bar(0, chao + 1, getMaxX, getMaxY);
  { o sol }
  setColor(14);
  setFillStyle(SolidFill, 14);
  fillEllipse(getMaxX - 80, 70, 40, 40);
  { a casa: paredes, porta e telhado }
  setFillStyle(SolidFill, 6);
  bar(80, chao - 120, 240, chao);
  setFillStyle(SolidFill, 8);
  bar(145, chao - 60, 175, chao);
  setColor(4);
  line(60, chao - 120, 160, chao - 200);
  line(160, chao - 200, 260, chao - 120);
  line(60, chao - 120, 260, chao - 120);
  setFillStyle(SolidFill, 4);
  floodFill(160, chao - 150, 4);
  { a bola }
  setColor(12);
  setFillStyle(SolidFill, 12);
  fillEllipse(xBola, chao - RAIO, RAIO, RAIO);
end;

begin
  driver := DETECT;
  initGraph(driver, modo, '');
  if graphResult <> grOk then
  begin
    writeln('Erro gráfico: ', graphErrorMsg(graphResult));
    halt;
  end;
  oculta := 1;
  xBola := RAIO;
  for quadro := 1 to QUADROS do
  begin
    setActivePage(oculta);
    desenhaCena(xBola);
    setVisualPage(oculta);
    oculta := 1 - oculta;
    xBola := xBola + 20;
  end;
  writeln('Quadros desenhados: ', QUADROS);
  writeln('Cor no centro da bola: ', getPixel(xBola - 20, getMaxY - 80 - RAIO));
  writeln('Cor do sol: ', getPixel(getMaxX - 80, 70));
  closeGraph;
end.
