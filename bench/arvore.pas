program arvore;
{ A binary search tree of pointers: 150000 pseudo-random keys inserted
  (a repeated key counts again), 150000 searched, the steps down counted,
  its height and an in-order walk by recursive functions, then every node
  disposed. }
const
  N = 150000;
type
  PNo = ^No;
  No = record
    chave, vezes: integer;
    esquerda, direita: PNo;
  end;
var
  raiz, p, pai: PNo;
  semente, i, chave, achados, passos, soma: integer;

{ Park and Miller's generator, in Schrage's steps so nothing passes 2^31. }
function aleatorio: integer;
begin
  semente := 16807 * (semente mod 127773) - 2836 * (semente div 127773);
  if semente <= 0 then
    semente := semente + 2147483647;
  aleatorio := semente;
end;

{ The node of the key, or nil when the tree has none; pai is left at the
  last node passed, and passos counts the steps down. }
function procura(chave: integer; var pai: PNo): PNo;
var
  p: PNo;
begin
  pai := nil;
  p := raiz;
  while (p <> nil) and (p^.chave <> chave) do
  begin
    pai := p;
    passos := passos + 1;
    if chave < p^.chave then
      p := p^.esquerda
    else
      p := p^.direita;
  end;
  procura := p;
end;

function altura(p: PNo): integer;
var
  e, d: integer;
begin
  if p = nil then
    altura := 0
  else
  begin
    e := altura(p^.esquerda);
    d := altura(p^.direita);
    if e > d then
      altura := e + 1
    else
      altura := d + 1;
  end;
end;

procedure emOrdem(p: PNo);
begin
  if p <> nil then
  begin
    emOrdem(p^.esquerda);
    soma := (soma * 31 + p^.chave * p^.vezes) mod 1000003;
    emOrdem(p^.direita);
  end;
end;

procedure libera(p: PNo);
begin
  if p <> nil then
  begin
    libera(p^.esquerda);
    libera(p^.direita);
    dispose(p);
  end;
end;

begin
  semente := 42;
  raiz := nil;
  passos := 0;
  for i := 1 to N do
  begin
    chave := aleatorio mod 1000000;
    p := procura(chave, pai);
    if p <> nil then
      p^.vezes := p^.vezes + 1
    else
    begin
      new(p);
      p^.chave := chave;
      p^.vezes := 1;
      p^.esquerda := nil;
      p^.direita := nil;
      if pai = nil then
        raiz := p
      else if chave < pai^.chave then
        pai^.esquerda := p
      else
        pai^.direita := p;
    end;
  end;
  achados := 0;
  for i := 1 to N do
    if procura(aleatorio mod 1000000, pai) <> nil then
      achados := achados + 1;
  soma := 0;
  emOrdem(raiz);
  writeln(altura(raiz), ' ', achados, ' ', passos, ' ', soma);
  libera(raiz);
end.
