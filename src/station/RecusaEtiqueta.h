#pragma once
// A refused label: the text the operator reads and the way the weighing
// screen shows it and cleans up after it. The reading, the check chain and
// the destination rules decide the refusal; the screen applies it
// (TF_PesagemDesossaDetalhe::AplicaRecusa), so the rules test without
// widgets and every refusal of one kind looks and behaves the same.

#include <QString>

struct RecusaEtiqueta
{
    enum class Forma {
        Nenhuma,  // accepted
        Limpa,    // big message, label field emptied and offered again, the screen's data cleared
        Som,      // error sound, message; with typed entry on the label field is offered again
        Campo,    // error sound, big message, label field emptied and focused; the reading ends
        Bloqueia, // warning box; every control but "Sair" disabled (the order cannot be weighed)
        Destino,  // a destination-market requirement: message (after the error sound), reader flag
        Informa,  // standard information box; the product field focused
    };

    Forma forma = Forma::Nenhuma;
    QString texto;
    int tamanho = 20;
    // The message screen with only its OK button instead of the big message.
    bool painel = false;
    // The refusal stops a hook rack being read (the whole rack is rolled back).
    bool paraGancheira = false;
    // The reading is marked refused (v_erro). Campo leaves it unless asked.
    bool marcaErro = true;
    // A keyboard reader is switched back to typed entry whatever the
    // screen's state (otherwise only with "F12 - Manual " ticked).
    bool sempreTeclado = false;

    bool recusada() const { return forma != Forma::Nenhuma; }

    static RecusaEtiqueta aceita() { return {}; }
    static RecusaEtiqueta limpa(const QString &texto, int tamanho = 20)
    {
        return make(Forma::Limpa, texto, tamanho);
    }
    static RecusaEtiqueta som(const QString &texto, int tamanho, bool painel, bool paraGancheira = false)
    {
        RecusaEtiqueta r = make(Forma::Som, texto, tamanho);
        r.painel = painel;
        r.paraGancheira = paraGancheira;
        return r;
    }
    static RecusaEtiqueta campo(const QString &texto, int tamanho, bool marcaErro = false)
    {
        RecusaEtiqueta r = make(Forma::Campo, texto, tamanho);
        r.marcaErro = marcaErro;
        return r;
    }
    static RecusaEtiqueta bloqueia(const QString &texto) { return make(Forma::Bloqueia, texto, 20); }
    static RecusaEtiqueta destino(const QString &texto, int tamanho, bool painel, bool paraGancheira = false)
    {
        RecusaEtiqueta r = make(Forma::Destino, texto, tamanho);
        r.painel = painel;
        r.paraGancheira = paraGancheira;
        return r;
    }
    static RecusaEtiqueta informa(const QString &texto) { return make(Forma::Informa, texto, 20); }

private:
    static RecusaEtiqueta make(Forma forma, const QString &texto, int tamanho)
    {
        RecusaEtiqueta r;
        r.forma = forma;
        r.texto = texto;
        r.tamanho = tamanho;
        return r;
    }
};
