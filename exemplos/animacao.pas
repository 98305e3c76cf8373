program animacao;
{ Uma pequena cena - o chão, o sol e uma casa - e uma bola que rola sobre o
  chão, de uma borda à outra da janela e de volta, até que uma tecla seja
  pressionada na janela gráfica; depois, o console diz quantos quadros a
  bola rolou e espera um Enter. Cada quadro é desenhado na página que não
  está à vista e só então mostrado, de modo que a tela nunca exibe um quadro
  pela metade; a pausa entre dois quadros dá tempo de ver a bola andar. }
uses graph;

const
  RAIO = 16;
  PASSO = 6;    { pixels que a bola anda de um quadro ao seguinte }
  PAUSA = 40;   { milissegundos entre dois quadros: 25 quadros por segundo }

var
  driver, modo, oculta, xBola, sentido, quadros: integer;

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
  sentido := 1;
  quadros := 0;
  repeat
    setActivePage(oculta);
    desenhaCena(xBola);
    setVisualPage(oculta);
    oculta := 1 - oculta;
    quadros := quadros + 1;
    { na borda, a bola volta }
    if (xBola + sentido * PASSO < RAIO) or (xBola + sentido * PASSO > getMaxX - RAIO) then
      sentido := -sentido;
    xBola := xBola + sentido * PASSO;
    delay(PAUSA);
  until keyPressed;
  { lê a tecla que parou a bola; uma tecla especial (uma seta, F1) chega
    como #0 seguido do seu código }
  if readKey = #0 then
    readKey;
  closeGraph;
  writeln('A bola rolou por ', quadros, ' quadros.');
  readln;
end.
